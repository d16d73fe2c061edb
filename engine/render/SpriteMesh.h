#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/render/Renderer.h"

namespace engine {

// One drawn piece of a character's bone: a look placed in the bone's space.
struct SpriteMeshPart {
  std::string name;
  std::string look;
  Vec2 offset;
  Vec2 size{1.0f, 1.0f};
  float rotation = 0.0f;  // degrees

  bool operator==(const SpriteMeshPart&) const = default;
};

// A set of looks by part name that dresses a character.
struct SkinAtlas {
  std::string name;
  std::map<std::string, std::string, std::less<>> looks;  // part name -> look name

  const std::string* Find(std::string_view part) const;
  // {"name": "...", "parts": {"Head": "LookName", ...}}
  static std::optional<SkinAtlas> FromJson(const OrderedJson& j);
  // From the resource at `path` (under data/Resources, without the extension).
  static std::optional<SkinAtlas> Load(std::string_view path);
};

// The sprite mesh on a bone object: its parts drawn in list order, each swappable by name.
class SpriteMesh : public Renderer {
 public:
  std::vector<SpriteMeshPart> parts;
  Color color = Color::White();
  float alpha = 1.0f;  // this instance's fade, on top of the colour's alpha

  const SpriteMeshPart* Part(std::string_view name) const;
  // False when no part has that name.
  bool SetPart(std::string_view name, std::string look);
  // Every part the atlas names takes the atlas's look; the number of parts changed.
  int SwapAll(const SkinAtlas& atlas);

  void Draw(RenderContext& context) override;
  void SetAlpha(float a) override { alpha = a; }
};

}  // namespace engine
