#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace engine {

// Splits a simple polygon (either winding, concave allowed) into convex pieces of at most
// `maxVertices` corners, counter-clockwise: ear clipping, then merging neighbours while they stay
// convex. Repeated and collinear corners are dropped; fewer than 3 usable corners give no pieces.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices = 8);

// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const std::vector<Vec2>& polygon);

}  // namespace engine
