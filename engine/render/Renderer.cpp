/*
 * Puts renderers in drawing order and supplies what they share when drawing: the material's tint
 * and the flattened world transform. The layer names live in one list for the whole program, read
 * at every sort, so a new list takes effect at the next sort.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names = {"Default", "AlwaysTop"};
  return names;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
  return LayerNames();
}

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (names.empty()) names = {"Default", "AlwaysTop"};
  LayerNames() = std::move(names);
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = LayerNames();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

// Layer names are resolved once per renderer, not in each comparison. The pointers must not be
// null.
void Renderer::SortForDrawing(std::vector<Renderer*>& renderers) {
  struct Key {
    int layer;
    int order;
    std::uint64_t serial;
    Renderer* renderer;
  };
  std::vector<Key> keys;
  keys.reserve(renderers.size());
  for (Renderer* r : renderers)
    keys.push_back({SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder, r->serial_, r});
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // The creation serial settles ties, so std::sort, which is not stable, still gives the same
    // order each time.
    return a.serial < b.serial;
  });
  for (std::size_t i = 0; i < keys.size(); ++i) renderers[i] = keys[i].renderer;
}

Color Renderer::Tinted(Color color) const {
  if (!sharedMaterial) return color;
  const Color& m = sharedMaterial->color;
  // Alpha multiplies too: 0.5 under a material at 0.5 gives 0.25.
  return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

Xform2 Renderer::WorldXform() const {
  return Xform2::From(GetTransform().World());
}

}  // namespace engine
