/*
 * Draws one effect from the designer's list by random index.
 */
#include "gameplay/enemies/BloodPartcilesObject.h"

#include "engine/platform/Random.h"

const engine::Template* BloodPartcilesObject::GetRandomPrefab() const {
  // An empty list has no valid index to draw.
  if (partciles.empty()) return nullptr;
  const int index = engine::Random::Range(0, static_cast<int>(partciles.size()));
  return partciles[static_cast<std::size_t>(index)].Get();
}
