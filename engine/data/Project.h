#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

// The project table from data/Project.json: 32 named layers and which of them collide, tags, sorting
// layers (drawn in list order) and gravity. Read at first use.
class Project {
 public:
  static constexpr int LAYER_COUNT = 32;

  // -1 when no layer has this name (an empty name matches none).
  static int LayerIndex(std::string_view name);
  // "" for an unnamed layer or an index out of range.
  static const std::string& LayerName(int index);
  // Symmetric; false for an index out of range.
  static bool Collides(int a, int b);
  static void SetCollides(int a, int b, bool collide);
  // Grows whenever the matrix changes, so physics knows to refilter its contacts.
  static std::uint64_t CollisionMatrixVersion();

  static const std::vector<std::string>& Tags();
  static bool HasTag(std::string_view tag);
  static int SortingLayerIndex(std::string_view name);
  static const std::vector<std::string>& SortingLayers();
  static Vec2 Gravity();

  // Reads the table again, dropping changes made at run time.
  static void Reload();
};

}  // namespace engine
