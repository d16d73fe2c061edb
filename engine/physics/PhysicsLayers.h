#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;

// The 32 named layers and which pairs of them collide. One table serves every world; the project
// table feeds it at start. Box2D's own filter has only 16 bits, so worlds test this table instead.
class PhysicsLayers {
 public:
  static constexpr int COUNT = 32;

  static PhysicsLayers& Global();

  PhysicsLayers();
  // Layer 0 named "Default", no other names, every pair colliding.
  void Reset();

  const std::string& LayerName(int layer) const;
  void SetLayerName(int layer, std::string name);
  // -1 when no layer has this name.
  int LayerIndex(std::string_view name) const;

  bool Collides(int a, int b) const;
  // Symmetric; worlds refilter their contacts at once.
  void SetCollides(int a, int b, bool collides);
  // The layers that `layer` collides with.
  LayerMask CollisionMask(int layer) const;

  // The mask of the named layers; unknown names add nothing.
  template <class... Names>
  LayerMask Mask(const Names&... names) const {
    LayerMask mask = 0;
    ((mask |= LayerBit(LayerIndex(std::string_view(names)))), ...);
    return mask;
  }

 private:
  friend class PhysicsWorld;
  void AddWorld(PhysicsWorld* world);
  void RemoveWorld(PhysicsWorld* world);
  void RefilterWorlds();

  std::array<std::string, COUNT> names_;
  std::array<LayerMask, COUNT> rows_{};
  std::vector<PhysicsWorld*> worlds_;
};

}  // namespace engine
