/*
 * Cuts an outline into convex pieces that keep within a corner limit. DecomposeConvex cleans the
 * corners, makes the winding counter-clockwise, triangulates, then greedily joins pieces that
 * share an edge. The winding must be settled before Triangulate, because from there on a positive
 * turn means a convex corner. Pieces are rings of indices into the cleaned corners until the end,
 * so shared edges are matched by exact integers and not by float positions.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float WELD = 1e-5f;

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (1,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, c - b);
}

// Drops repeated corners and corners on a straight line, so every remaining corner turns.
std::vector<Vec2> Clean(const std::vector<Vec2>& in, float scale) {
  std::vector<Vec2> pts;
  for (Vec2 p : in)
    if (pts.empty() || (p - pts.back()).SqrLength() > WELD * WELD) pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= WELD * WELD) pts.pop_back();
  // A turn is an area, so its tolerance grows with the square of the size: 0.01 for an outline
  // reaching out to 100.
  const float straight = 1e-6f * scale * scale;
  bool changed = true;
  // Removing a corner changes the turns at its neighbours, so passes repeat until one removes
  // nothing.
  while (changed && pts.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      if (std::fabs(Turn(a, b, c)) <= straight) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Needs a counter-clockwise triangle; points on its border count as inside.
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& pts) {
  std::vector<int> ring(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<std::vector<int>> triangles;
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    std::size_t ear = n;
    float bestTurn = -1.0f;
    std::size_t fallback = 0;
    for (std::size_t i = 0; i < n && ear == n; ++i) {
      int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      float turn = Turn(pts[a], pts[b], pts[c]);
      if (turn > bestTurn) {
        bestTurn = turn;
        fallback = i;
      }
      if (turn <= 0.0f) continue;
      bool empty = true;
      for (int k : ring) {
        if (k == a || k == b || k == c) continue;
        // A corner at the same position as one of the ear's own corners does not block it, so
        // outlines that touch themselves can still be clipped.
        if (pts[k] == pts[a] || pts[k] == pts[b] || pts[k] == pts[c]) continue;
        if (InTriangle(pts[k], pts[a], pts[b], pts[c])) {
          empty = false;
          break;
        }
      }
      if (empty) ear = i;
    }
    // A self-crossing outline has no clean ear: clip the most convex corner and go on.
    if (ear == n) ear = fallback;
    triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  triangles.push_back(ring);
  return triangles;
}

bool IsConvex(const std::vector<int>& poly, const std::vector<Vec2>& pts) {
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Turn(pts[poly[(i + n - 1) % n]], pts[poly[i]], pts[poly[(i + 1) % n]]) < -1e-7f) return false;
  return true;
}

// Joins two pieces across a shared edge a-b into one ring, or gives an empty ring.
std::vector<int> Join(const std::vector<int>& p, const std::vector<int>& q) {
  // Both rings run counter-clockwise, so a shared edge appears as a-b in p and b-a in q. For p =
  // {0,1,2} and q = {0,2,3} the edge is 2-0, and the result is {0,1,2,3}.
  const std::size_t np = p.size(), nq = q.size();
  for (std::size_t i = 0; i < np; ++i) {
    int a = p[i], b = p[(i + 1) % np];
    for (std::size_t j = 0; j < nq; ++j) {
      if (q[j] != b || q[(j + 1) % nq] != a) continue;
      std::vector<int> out;
      // p from b round to a, then q's corners strictly between a and b.
      for (std::size_t k = 0; k < np; ++k) out.push_back(p[(i + 1 + k) % np]);
      for (std::size_t k = 2; k < nq; ++k) out.push_back(q[(j + k) % nq]);
      return out;
    }
  }
  return {};
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& polygon) {
  float area = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area;
}

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices) {
  float scale = 0.0f;
  for (Vec2 p : polygon) {
    if (!p.IsFinite()) return {};
    scale = std::max({scale, std::fabs(p.x), std::fabs(p.y)});
  }
  std::vector<Vec2> pts = Clean(polygon, std::max(scale, 1.0f));
  if (pts.size() < 3) return {};
  if (SignedArea2(pts) < 0.0f) std::reverse(pts.begin(), pts.end());

  std::vector<std::vector<int>> pieces = Triangulate(pts);
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        // The two shared corners are counted twice: two triangles join into 3 + 3 - 2 = 4 corners.
        if (static_cast<int>(pieces[i].size() + pieces[j].size()) - 2 > maxVertices) continue;
        std::vector<int> joined = Join(pieces[i], pieces[j]);
        if (joined.empty() || !IsConvex(joined, pts)) continue;
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<long>(j));
        // The scan starts over, because the erase shifted the later pieces and the grown piece may
        // now fit others.
        merged = true;
      }
  }

  std::vector<std::vector<Vec2>> out;
  for (const auto& piece : pieces) {
    std::vector<Vec2> ring;
    for (int k : piece) ring.push_back(pts[k]);
    out.push_back(std::move(ring));
  }
  return out;
}

}  // namespace engine
