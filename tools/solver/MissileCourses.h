#pragma once

#include <vector>

#include "Shot.h"

namespace engine {
class Scene;
}

namespace solver {

// Steered courses from the missile's muzzle round the level's walls to an enemy, the widest clearance
// that finds a way tried first.
std::vector<Shot> PlannedCourses(engine::Scene& scene);

}  // namespace solver
