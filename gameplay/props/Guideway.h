#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

// A path of corners drawn in the level, in the object's own space; walkers travel along it.
class Guideway : public engine::Component {
 public:
  bool closedLoop = false;
  std::vector<engine::Vec2> points;
  std::vector<float> distances;  // path length up to each corner

  void OnCreate() override { CalculateDistances(); }

  void CalculateDistances();
  int PointsCount() const { return static_cast<int>(points.size()); }
  float MaxDistance() const { return distances.empty() ? 0.0f : distances.back(); }
  engine::Vec2 StartPoint() const;
  engine::Vec2 EndPoint() const;

  // The corners (i1, i2) of the stretch that holds `distance`; i2 may equal the corner count on a loop.
  std::pair<int, int> GetIndicesAtDistance(float distance) const;
  engine::Vec2 GetPointAtDistance(float distance) const;
  engine::Vec2 GetPointAtPercent(float percent) const { return GetPointAtDistance(MaxDistance() * percent); }

 private:
  engine::Vec2 World(engine::Vec2 local) const;
};
