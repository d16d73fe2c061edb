#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// One or more closed outlines, each a simple polygon (concave allowed); each is split into convex
// pieces of at most 8 corners.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<std::vector<Vec2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

  int PathCount() const { return static_cast<int>(paths.size()); }
  const std::vector<Vec2>& Path(int index) const;
  void SetPath(int index, std::vector<Vec2> points);
  void SetPathCount(int count);
  // Replaces every outline with this one.
  void SetPoints(std::vector<Vec2> points);
  void BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const override;

 private:
  // Convex pieces in object space, worked out once per outline change.
  mutable std::vector<std::vector<Vec2>> pieces_;
  mutable std::vector<std::vector<Vec2>> piecesOf_;
};

}  // namespace engine
