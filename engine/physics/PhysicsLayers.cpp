/*
 * Holds the layer names, the collision pairs and the gravity that the physics worlds share. Each
 * layer has a row of 32 bits, so a pair is tested with one AND. With a source set, the data here
 * is a copy: edits to pairs go to the source and return through Refresh, which reads everything
 * again once the version differs. A changed table makes the registered worlds refilter their
 * fixtures.
 */
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
bool ValidLayer(int layer) {
  return layer >= 0 && layer < PhysicsLayers::COUNT;
}
}  // namespace

PhysicsLayers& PhysicsLayers::Global() {
  return EngineContext::Current().Table<PhysicsLayers>();
}

PhysicsLayers::PhysicsLayers() {
  Reset();
}

void PhysicsLayers::Reset() {
  source_.reset();
  for (auto& n : names_) n.clear();
  names_[0] = "Default";
  rows_.fill(ALL_LAYERS);
  gravity_ = {0.0f, -9.81f};
  RefilterWorlds();
}

void PhysicsLayers::SetSource(std::unique_ptr<ILayerSource> source) {
  source_ = std::move(source);
  if (source_) ReadSource();
}

void PhysicsLayers::Refresh() {
  if (source_ && source_->Version() != sourceVersion_) ReadSource();
}

void PhysicsLayers::ReadSource() {
  // Taken before the data, so a change made while reading leaves a version that differs and the
  // next Refresh reads again.
  sourceVersion_ = source_->Version();
  for (int a = 0; a < COUNT; ++a) {
    names_[a] = source_->LayerName(a);
    LayerMask row = 0;
    for (int b = 0; b < COUNT; ++b)
      if (source_->Collides(a, b)) row |= LayerBit(b);
    rows_[a] = row;
  }
  const Vec2 gravity = source_->Gravity();
  // Gravity is pushed only when the source's value moved, so reading new names or pairs does not
  // overwrite a gravity set directly on a world.
  if (gravity.x != gravity_.x || gravity.y != gravity_.y) {
    gravity_ = gravity;
    for (PhysicsWorld* w : worlds_) w->SetGravity(gravity_);
  }
  RefilterWorlds();
}

const std::string& PhysicsLayers::LayerName(int layer) const {
  static const std::string none;
  return ValidLayer(layer) ? names_[layer] : none;
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
  if (source_) {
    Log::Warning("layer names come from the project table; \"" + name + "\" is not set");
    return;
  }
  if (ValidLayer(layer)) names_[layer] = std::move(name);
}

int PhysicsLayers::LayerIndex(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < COUNT; ++i)
    if (names_[i] == name) return i;
  return -1;
}

bool PhysicsLayers::Collides(int a, int b) const {
  return ValidLayer(a) && ValidLayer(b) && (rows_[a] & LayerBit(b)) != 0;
}

void PhysicsLayers::SetCollides(int a, int b, bool collides) {
  if (!ValidLayer(a) || !ValidLayer(b) || Collides(a, b) == collides) return;
  if (source_) {
    // One table rules: the change goes there and comes back as a new version.
    source_->SetCollides(a, b, collides);
    Refresh();
    return;
  }
  if (collides) {
    // Both rows are written to keep the table symmetric: for layers 3 and 5, row 3 gets bit 5 and
    // row 5 gets bit 3.
    rows_[a] |= LayerBit(b);
    rows_[b] |= LayerBit(a);
  } else {
    rows_[a] &= ~LayerBit(b);
    rows_[b] &= ~LayerBit(a);
  }
  RefilterWorlds();
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
  return ValidLayer(layer) ? rows_[layer] : 0u;
}

void PhysicsLayers::AddWorld(PhysicsWorld* world) {
  worlds_.push_back(world);
}

void PhysicsLayers::RemoveWorld(PhysicsWorld* world) {
  std::erase(worlds_, world);
}

void PhysicsLayers::RefilterWorlds() {
  for (PhysicsWorld* w : worlds_) w->RefilterAll();
}

}  // namespace engine
