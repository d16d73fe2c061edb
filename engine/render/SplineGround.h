#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The look of a spline ground: the look's fill colour for the body, its outline colour for the edge band
// of `thickness` along the curve.
struct SplineProfile {
  std::string look = "Box";
  float thickness = 0.25f;
};

enum class SplineFill { Below, Band };

// A smooth curve through control points (the object's space), filled down below it or drawn as a band.
class SplineGround : public Renderer {
 public:
  std::vector<Vec2> points;
  SplineFill fillMode = SplineFill::Below;
  float depth = 10.0f;   // how far the body reaches below the lowest point
  int subdivisions = 8;  // curve pieces between two control points
  Color color = Color::White();
  SplineProfile profile;

  void SetProfile(SplineProfile p) { profile = std::move(p); }
  // The curve (Catmull-Rom through every control point), object space.
  std::vector<Vec2> SmoothedPoints() const;

  void Draw(RenderContext& context) override;
  void SetAlpha(float alpha) override { color.a = alpha; }
};

}  // namespace engine
