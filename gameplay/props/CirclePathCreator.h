#pragma once

#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// Shapes a polygon collider as a circle or, for an arc under 360 degrees, a pie slice.
class CirclePathCreator : public engine::Component {
 public:
  static constexpr int MIN_RESOLUTION = 3;

  float arcAngle = 360.0f;
  float startAngle = 90.0f;
  float radius = 1.0f;
  int resolution = 16;
  engine::Ref<engine::PolygonCollider2D> col;
  bool isDisabled = false;

  void OnFirstFrame() override;
  void ValuesEdited();

  void CreatePath();
  std::vector<engine::Vec2> PathPoints() const;
};
