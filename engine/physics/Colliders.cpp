/*
 * Describes box, circle, capsule and edge colliders as the convex pieces from which the base class
 * makes fixtures. BuildPieces only reads the designer fields and maps them through toFrame, so the
 * same code serves both Attach and Bounds. The setters store a new value and call Rebuild, and
 * those that take numbers refuse non-finite ones and keep the old.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The corners are mapped one by one, so turn, uneven scale and shear all reach the polygon.
ShapePiece Quad(const Affine& toFrame, Vec2 center, Vec2 half) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::Polygon;
  const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  for (Vec2 c : corners) piece.points[piece.count++] = toFrame.Point(Vec3(center + c)).XY();
  return piece;
}

ShapePiece Circle(const Affine& toFrame, Vec2 center, float radius, float radiusScale) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::Circle;
  piece.center = toFrame.Point(Vec3(center)).XY();
  piece.radius = radius * radiusScale;
  return piece;
}

}  // namespace

void BoxCollider2D::SetSize(Vec2 value) {
  if (!PhysicsFinite(value, "box size")) return;
  size = value;
  Rebuild();
}

void BoxCollider2D::BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const {
  // Sizes may be negative in the data; only their magnitude counts.
  out.push_back(Quad(toFrame, offset, {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f}));
}

void CircleCollider2D::SetRadius(float value) {
  if (!PhysicsFinite(value, "circle radius")) return;
  radius = value;
  Rebuild();
}

void CircleCollider2D::BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const {
  out.push_back(Circle(toFrame, offset, std::fabs(radius), RadiusScale(toFrame)));
}

void CapsuleCollider2D::SetSize(Vec2 value) {
  if (!PhysicsFinite(value, "capsule size")) return;
  size = value;
  Rebuild();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
  direction = value;
  Rebuild();
}

void CapsuleCollider2D::BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const {
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  const float across = std::fabs(vertical ? size.x : size.y);
  const float along = std::fabs(vertical ? size.y : size.x);
  const float radius = across * 0.5f;
  // The length left between the round ends. A vertical size of (1, 3) gives radius 0.5 and
  // straight 2: a box with half size (0.5, 1) and circles 1 above and below the offset.
  const float straight = std::max(0.0f, along - across);
  const Vec2 axis = vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
  const float scale = RadiusScale(toFrame);
  if (straight > 0.0f) {
    Vec2 half = vertical ? Vec2{radius, straight * 0.5f} : Vec2{straight * 0.5f, radius};
    out.push_back(Quad(toFrame, offset, half));
    out.push_back(Circle(toFrame, offset + axis * (straight * 0.5f), radius, scale));
    out.push_back(Circle(toFrame, offset - axis * (straight * 0.5f), radius, scale));
  } else {
    // When the capsule is no longer than it is wide, the ends meet and one circle remains: a
    // vertical (2, 1) has radius 1.
    out.push_back(Circle(toFrame, offset, std::max(radius, along * 0.5f), scale));
  }
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> value) {
  // Every point is checked before the list is replaced, so one bad point leaves the old line
  // whole.
  for (Vec2 p : value)
    if (!PhysicsFinite(p, "edge point")) return;
  points = std::move(value);
  Rebuild();
}

void EdgeCollider2D::BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const {
  // Neighbouring points share an edge, so four points give three pieces. Writing i + 1 on the left
  // keeps an empty list from wrapping below zero; fewer than two points give no piece.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Edge;
    piece.points[0] = Map(toFrame, points[i] + offset);
    piece.points[1] = Map(toFrame, points[i + 1] + offset);
    piece.count = 2;
    out.push_back(piece);
  }
}

}  // namespace engine
