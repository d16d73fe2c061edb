#pragma once

#include <vector>

#include "Shot.h"

namespace engine {
class Scene;
}

namespace solver {

// The pointer events that fire `shot` with the level's character, from `at` (frames from the level's
// start); none when the level has no character that takes such a shot.
std::vector<Event> ShotGesture(engine::Scene& scene, const View& view, const Shot& shot, int at);
// A point of the output (window pixels) on the canvas the input scripts are given in.
Vec2 OutputToCanvas(Vec2 output);
bool MissileFlying(engine::Scene& scene);

}  // namespace solver
