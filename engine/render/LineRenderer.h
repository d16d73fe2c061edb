#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A line through points, solid or as a row of dots.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;  // else the points are in the object's space
  float width = 0.1f;         // world units
  Color color = Color::White();
  bool dotted = false;       // round dots of the line's width
  float dotSpacing = 0.25f;  // world units from one dot's centre to the next

  void SetPosition(std::size_t index, Vec3 p);  // ignored past the end
  std::vector<Vec2> WorldPoints() const;

  void Draw(RenderContext& context) override;
  void SetAlpha(float alpha) override { color.a = alpha; }
};

}  // namespace engine
