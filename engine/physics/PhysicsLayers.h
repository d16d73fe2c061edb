#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;

// The table that rules the layers when there is one (the project table, once the data layer is
// installed): physics keeps a copy and reads it again whenever the version moves.
class ILayerSource {
 public:
  virtual ~ILayerSource() = default;
  // Grows whenever a name, a pair or the gravity changes.
  virtual std::uint64_t Version() const = 0;
  virtual std::string LayerName(int layer) const = 0;
  virtual bool Collides(int a, int b) const = 0;
  virtual void SetCollides(int a, int b, bool collides) = 0;
  virtual Vec2 Gravity() const = 0;
};

// The 32 named layers and which pairs of them collide. One table serves every world; with a source it
// is physics' view of that source. Box2D's own filter has only 16 bits, so worlds test this table instead.
class PhysicsLayers {
 public:
  static constexpr int COUNT = 32;

  static PhysicsLayers& Global();

  PhysicsLayers();
  // Layer 0 named "Default", no other names, every pair colliding; any source is let go.
  void Reset();

  // Takes names, pairs and gravity from `source` now and whenever its version moves; null lets go,
  // keeping what was last read.
  void SetSource(std::unique_ptr<ILayerSource> source);
  bool HasSource() const { return source_ != nullptr; }
  // Reads the source again when it changed; worlds call it before each step.
  void Refresh();
  // The gravity worlds are made with (and set to when the source's gravity changes).
  Vec2 Gravity() const { return gravity_; }

  const std::string& LayerName(int layer) const;
  // Only without a source: a source's names are its own.
  void SetLayerName(int layer, std::string name);
  // -1 when no layer has this name.
  int LayerIndex(std::string_view name) const;

  bool Collides(int a, int b) const;
  // Symmetric, written to the source when there is one; worlds refilter their contacts at once.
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
  void ReadSource();

  std::array<std::string, COUNT> names_;
  std::array<LayerMask, COUNT> rows_{};
  std::vector<PhysicsWorld*> worlds_;
  std::unique_ptr<ILayerSource> source_;
  std::uint64_t sourceVersion_ = 0;
  Vec2 gravity_{0.0f, -9.81f};
};

}  // namespace engine
