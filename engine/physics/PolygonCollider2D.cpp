/*
 * Edits a collider's outlines and turns them into convex polygon shapes. Accepted edits change
 * paths and call Rebuild; BuildPieces splits the outlines again only when they differ from its
 * last copy.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ConvexDecomposition.h"
#include "engine/platform/Log.h"

namespace engine {

const std::vector<Vec2>& PolygonCollider2D::Path(int index) const {
  static const std::vector<Vec2> none;
  return index >= 0 && index < PathCount() ? paths[index] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0 || index >= 1000) {
    Log::Error("physics: polygon path index out of range");
    return;
  }
  for (Vec2 p : points)
    if (!PhysicsFinite(p, "polygon point")) return;
  // Growing can leave gaps: setting index 3 when one outline exists makes 1 and 2 empty.
  if (index >= PathCount()) paths.resize(static_cast<std::size_t>(index) + 1);
  paths[index] = std::move(points);
  Rebuild();
}

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 0 || count > 1000) return;
  paths.resize(static_cast<std::size_t>(count));
  Rebuild();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  for (Vec2 p : points)
    if (!PhysicsFinite(p, "polygon point")) return;
  paths.assign(1, std::move(points));
  Rebuild();
}

void PolygonCollider2D::BuildPieces(const Affine& toFrame, std::vector<ShapePiece>& out) const {
  // Compared by value, so direct writes to the public paths are noticed too. Offset and frame stay
  // out of the cached pieces and can change without a new split.
  if (piecesOf_ != paths) {
    pieces_.clear();
    for (const auto& path : paths)
      for (auto& piece : DecomposeConvex(path, 8)) pieces_.push_back(std::move(piece));
    piecesOf_ = paths;
  }
  for (const auto& piece : pieces_) {
    ShapePiece shape;
    shape.kind = ShapePiece::Kind::Polygon;
    for (Vec2 p : piece)
      if (shape.count < 8) shape.points[shape.count++] = Map(toFrame, p + offset);
    out.push_back(shape);
  }
}

}  // namespace engine
