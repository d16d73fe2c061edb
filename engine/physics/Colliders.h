#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1.0f, 1.0f};

  Vec2 Size() const { return size; }
  // A new size rebuilds the shape.
  void SetSize(Vec2 value);
  void BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  float Radius() const { return radius; }
  void SetRadius(float value);
  void BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const override;
};

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A box with a round cap at each end of its long axis.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size{0.5f, 1.0f};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);
  void SetDirection(CapsuleDirection2D value);
  void BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const override;
};

// An open line of two-sided segments, for ground and walls.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value);
  void BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const override;
};

}  // namespace engine
