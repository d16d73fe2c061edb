#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class RenderContext;
struct Xform2;

// Named sorting layers, drawn in list order. A name not in the list sorts with the first layer.
class SortingLayers {
 public:
  static const std::vector<std::string>& Names();
  static void SetNames(std::vector<std::string> names);  // empty restores "Default", "AlwaysTop"
  static int IndexOf(std::string_view name);
};

enum class MaskInteraction { None, VisibleInsideMask };

// Anything the world pass draws. Order: sorting layer, then sorting order, then creation.
class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Inside: clipped to the nearest sprite mask on this object or above it, hidden without one.
  MaskInteraction maskInteraction = MaskInteraction::None;
  // Shared with every renderer that names the same material; none draws with the renderer's colour alone.
  std::shared_ptr<Material> sharedMaterial;

  virtual void Draw(RenderContext& context) = 0;
  // The alpha an animation curve writes.
  virtual void SetAlpha(float /*alpha*/) {}

  // Sorts in drawing order.
  static void SortForDrawing(std::vector<Renderer*>& renderers);

 protected:
  Renderer() : serial_(nextSerial_++) {}
  Xform2 WorldXform() const;
  // `color` under the material's tint.
  Color Tinted(Color color) const;

 private:
  std::uint64_t serial_;
  static inline std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
