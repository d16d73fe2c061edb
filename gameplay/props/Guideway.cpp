/*
 * Maps a distance along a path of corners to a world position. CalculateDistances stores the
 * running length at each corner; the lookups search that table and blend between two corners. The
 * table must be rebuilt whenever `points` or `closedLoop` changes.
 */
#include "gameplay/props/Guideway.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/scene/Transform.h"

void Guideway::CalculateDistances() {
  distances.assign(1, 0.0f);
  const std::size_t n = points.size();
  // A path without corners has no stretches, closed or not.
  if (n == 0) return;
  // Corners (0,0), (3,0), (3,4) give 0, 3, 7 when open; a closed path adds the way back to the
  // first corner, making 12.
  const std::size_t last = closedLoop ? n : n - 1;
  for (std::size_t k = 1; k <= last; ++k)
    distances.push_back(distances[k - 1] + engine::Distance(points[k % n], points[k - 1]));
}

engine::Vec2 Guideway::World(engine::Vec2 local) const {
  return GetTransform().TransformPoint(engine::Vec3(local)).XY();
}

engine::Vec2 Guideway::StartPoint() const {
  return World(points.empty() ? engine::Vec2{} : points.front());
}

engine::Vec2 Guideway::EndPoint() const {
  return World(points.empty() ? engine::Vec2{} : points.back());
}

std::pair<int, int> Guideway::GetIndicesAtDistance(float distance) const {
  const int m = static_cast<int>(distances.size());
  int i1 = 0;
  int i2 = std::max(0, m - 1);
  if (m >= 3) {
    while (i2 - i1 >= 2) {
      const int mid = (i1 + i2) / 2;
      // A distance right on a corner belongs to the stretch that ends there: with 0, 3, 7, 12,
      // distance 7 yields (1, 2).
      if (distance <= distances[static_cast<std::size_t>(mid)])
        i2 = mid;
      else
        i1 = mid;
    }
  }
  return {i1, i2};
}

engine::Vec2 Guideway::GetPointAtDistance(float distance) const {
  if (points.empty() || distances.empty()) return World({});
  const auto [i1, i2] = GetIndicesAtDistance(distance);
  const float d1 = distances[static_cast<std::size_t>(i1)];
  // The tiny floor prevents a division by zero when two corners coincide or the path has just one.
  const float length =
      std::max(distances[static_cast<std::size_t>(i2)] - d1, std::numeric_limits<float>::min());
  const float t = std::clamp((distance - d1) / length, 0.0f, 1.0f);
  const std::size_t n = points.size();
  const engine::Vec2 from = points[static_cast<std::size_t>(i1) % n];
  // On a loop the last index equals the corner count, and the remainder brings it back to the
  // first corner.
  const engine::Vec2 to = points[static_cast<std::size_t>(i2) % n];
  return World(from + (to - from) * t);
}
