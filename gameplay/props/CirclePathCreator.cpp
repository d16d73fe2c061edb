/*
 * Builds an arc of points around the local origin and hands it to the polygon collider as path 0,
 * once at the first frame unless disabled, or whenever asked.
 */
#include "gameplay/props/CirclePathCreator.h"

#include <algorithm>
#include <cmath>

void CirclePathCreator::OnFirstFrame() {
  if (!isDisabled) CreatePath();
}

void CirclePathCreator::ValuesEdited() {
  resolution = std::max(resolution, MIN_RESOLUTION);
}

std::vector<engine::Vec2> CirclePathCreator::PathPoints() const {
  // Clamped here as well, since resolution can be set without ValuesEdited; zero would divide by
  // zero below.
  const int pieces = std::max(resolution, MIN_RESOLUTION);
  const float step = arcAngle / static_cast<float>(pieces);
  std::vector<engine::Vec2> points;
  points.reserve(static_cast<std::size_t>(pieces) + 2);
  for (int i = 0; i <= pieces; ++i) {
    const float angle = (startAngle - arcAngle / 2.0f + step * static_cast<float>(i)) * engine::DEG2RAD;
    points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
  }
  // An arc of 90 around 90 in 3 pieces gives corners at 45, 75, 105 and 135 degrees; the centre
  // then closes the slice.
  if (arcAngle != 360.0f) points.push_back({0.0f, 0.0f});
  return points;
}

void CirclePathCreator::CreatePath() {
  engine::PolygonCollider2D* polygon = col.Get();
  if (!polygon) return;
  if (polygon->PathCount() < 1) polygon->SetPathCount(1);
  polygon->SetPath(0, PathPoints());
}
