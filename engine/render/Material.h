#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/FieldCodec.h"
#include "engine/platform/Json.h"
#include "engine/scene/Math.h"

namespace engine {

// What a renderer draws with: a tint over the renderer's own colour (sprites and sprite meshes) and
// named float values that effects read. Renderers naming the same material asset share one object, so a
// value set through one shows on all of them; a copy belongs to whoever holds it.
class Material {
 public:
  std::string name;
  std::string path;  // the asset it was loaded from; empty for a copy
  Color color = Color::White();
  std::map<std::string, float, std::less<>> floats;

  float GetFloat(std::string_view key) const;  // 0 when never set
  void SetFloat(std::string_view key, float value);
  bool HasFloat(std::string_view key) const;

  // A new material with this one's values, shared with nothing.
  std::shared_ptr<Material> Copy() const;

  // The one material of the resource at `path` in this engine context, read on first use; null when
  // there is none. {"name": "Beam", "color": "#FFFFFF", "floats": {"_scale": 1}}
  static std::shared_ptr<Material> Shared(std::string_view path);
  static std::optional<Material> FromJson(const OrderedJson& j);
};

// A designer field naming a material asset by path; null for none.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static bool Read(const OrderedJson& j, std::shared_ptr<Material>& v, const ReadContext& ctx);
  static void Write(const std::shared_ptr<Material>& v, OrderedJson& out);
};

}  // namespace engine
