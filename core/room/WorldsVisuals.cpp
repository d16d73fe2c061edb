/*
 * Chooses a world's look from the list and returns a pointer into it, so the list must outlive its
 * use.
 */
#include "core/room/WorldsVisuals.h"

#include "engine/platform/Log.h"

const WorldVisuals* WorldsVisuals::GetVisuals(int worldId) const {
  if (worldVisuals.empty()) {
    engine::Log::Error("no world looks to choose from");
    return nullptr;
  }
  if (worldId < 1) {
    engine::Log::Error("no world look for world " + std::to_string(worldId));
    return nullptr;
  }
  // With three looks, world 3 gives index 2 and world 4 wraps to 0. The empty-list check above
  // prevents a modulo by zero.
  const auto index = static_cast<std::size_t>(worldId - 1) % worldVisuals.size();
  return &worldVisuals[index];
}
