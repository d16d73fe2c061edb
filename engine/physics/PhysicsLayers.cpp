#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
bool ValidLayer(int layer) {
  return layer >= 0 && layer < PhysicsLayers::COUNT;
}
}  // namespace

PhysicsLayers& PhysicsLayers::Global() {
  static PhysicsLayers layers;
  return layers;
}

PhysicsLayers::PhysicsLayers() {
  Reset();
}

void PhysicsLayers::Reset() {
  for (auto& n : names_) n.clear();
  names_[0] = "Default";
  rows_.fill(ALL_LAYERS);
  RefilterWorlds();
}

const std::string& PhysicsLayers::LayerName(int layer) const {
  static const std::string none;
  return ValidLayer(layer) ? names_[layer] : none;
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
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
  if (collides) {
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
