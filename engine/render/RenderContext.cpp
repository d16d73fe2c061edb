/*
 * Turns shapes, pictures, polygons and lines into pixel triangles and sends them to SDL. The
 * drawing methods build corners in local or world units, map them through ToPixel and end in Emit,
 * which rounds them, cuts them by the current clip region and draws. Clip regions are pixel
 * polygons on a stack; each is cut on push by the one below, so Emit looks only at the top, and
 * each PushClip needs its PopClip. RasterizeLook runs the same path on a software renderer to get
 * a surface.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Look.h"

namespace engine {
namespace {

// Steps for a full circle, a half-circle cap and a quarter corner. They do not depend on size, so
// a contour and its inset version have the same number of points, which the outline in DrawShape
// needs.
constexpr int CIRCLE_SEGMENTS = 48;
constexpr int CAP_SEGMENTS = 16;
constexpr int CORNER_SEGMENTS = 8;

// Half the sum of the cross products of neighbouring corners: (0,0), (1,0), (1,1), (0,1) gives 1,
// the reverse order -1. An empty polygon gives 0.
float SignedArea(const std::vector<Vec2>& p) {
  float area = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

SDL_Vertex LerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  SDL_Vertex v;
  v.position = {a.position.x + (b.position.x - a.position.x) * t,
                a.position.y + (b.position.y - a.position.y) * t};
  v.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)};
  v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                 a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
  return v;
}

Vec2 Pos(const SDL_Vertex& v) {
  return {v.position.x, v.position.y};
}

// Sutherland-Hodgman against one edge of a counter-clockwise region (in a y-down space "inside" is the
// side the winding test below calls non-negative; the region is normalised to match).
template <class V, class P, class L>
std::vector<V> ClipByEdge(const std::vector<V>& in, Vec2 e0, Vec2 e1, P pos, L lerp) {
  std::vector<V> out;
  if (in.empty()) return out;
  const Vec2 edge = e1 - e0;
  auto side = [&](const V& v) { return Cross(edge, pos(v) - e0); };
  for (std::size_t i = 0; i < in.size(); ++i) {
    const V& cur = in[i];
    const V& next = in[(i + 1) % in.size()];
    const float sc = side(cur), sn = side(next);
    if (sc >= 0) out.push_back(cur);
    // An edge that crosses the border adds the crossing point. The signs differ here, so the
    // divisor is not 0: distances 3 and -1 give t = 0.75.
    if ((sc >= 0) != (sn >= 0)) out.push_back(lerp(cur, next, sc / (sc - sn)));
  }
  return out;
}

// Cuts by one region edge after another, each taken as a half-plane, so the region has to be
// convex and of non-negative signed area.
template <class V, class P, class L>
std::vector<V> ClipByRegion(std::vector<V> poly, const std::vector<Vec2>& region, P pos, L lerp) {
  for (std::size_t i = 0; i < region.size() && poly.size() >= 3; ++i)
    poly = ClipByEdge(poly, region[i], region[(i + 1) % region.size()], pos, lerp);
  return poly;
}

// Both ends are included, so n segments give n + 1 points.
std::vector<Vec2> Ellipse(Vec2 c, float rx, float ry, int segments, float from, float to) {
  std::vector<Vec2> out;
  for (int i = 0; i <= segments; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / segments;
    out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return out;
}

void Append(std::vector<Vec2>& to, const std::vector<Vec2>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Moves each corner along the bisector of its two edges so that the edges themselves move in by
// the inset. At a right angle cosHalf is 0.707 and the corner moves 1.41 times the inset; the
// floor of 0.25 limits sharp corners to 4 times.
std::vector<Vec2> InsetPolygon(const std::vector<Vec2>& p, float inset) {
  if (inset <= 0.0f) return p;
  const float sign = SignedArea(p) >= 0 ? 1.0f : -1.0f;
  std::vector<Vec2> out;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
    const Vec2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
    const Vec2 n0 = Vec2{-e0.y, e0.x} * sign, n1 = Vec2{-e1.y, e1.x} * sign;  // inward normals
    Vec2 bisector = (n0 + n1).Normalized();
    const float cosHalf = std::max(0.25f, Dot(bisector, n0));
    out.push_back(cur + bisector * (inset / cosHalf));
  }
  return out;
}

}  // namespace

Xform2 Xform2::From(const Affine& w) {
  return {w.m[0][0], w.m[0][1], w.m[1][0], w.m[1][1], w.t.x, w.t.y};
}

// The right operand acts first: its translation goes through this matrix before this one's is
// added.
Xform2 Xform2::operator*(const Xform2& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
          c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

RenderContext::RenderContext(SDL_Renderer* renderer, SDL_Rect target, Vec2 cameraCenter, float pixelsPerUnit)
    : renderer_(renderer), target_(target), cameraCenter_(cameraCenter), pixelsPerUnit_(pixelsPerUnit) {}

// World y points up and pixel y down, hence the minus. With an 800 by 600 target at the origin,
// the camera at (0, 0) and 100 pixels a unit, (1, 1) becomes (500, 200).
Vec2 RenderContext::ToPixel(Vec2 world) const {
  return {target_.x + target_.w * 0.5f + (world.x - cameraCenter_.x) * pixelsPerUnit_,
          target_.y + target_.h * 0.5f - (world.y - cameraCenter_.y) * pixelsPerUnit_};
}

// Takes pixel coordinates. The winding is made non-negative first because ClipByEdge keeps the
// non-negative side of each edge.
void RenderContext::PushClip(std::vector<Vec2> polygon) {
  if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  if (!clips_.empty())
    polygon = ClipByRegion(
        polygon, clips_.back(), [](Vec2 v) { return v; },
        [](Vec2 a, Vec2 b, float t) { return Lerp(a, b, t); });
  clips_.push_back(std::move(polygon));
}

void RenderContext::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

bool RenderContext::ClipIsEmpty() const {
  return !clips_.empty() && clips_.back().size() < 3;
}

void RenderContext::Triangles(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture) {
  Emit(vertices, texture);
}

namespace {
// Whole-pixel corners: the software rasterizer rounds each triangle's edges on its own, so a box edge
// lying on a half pixel would step where two triangles meet.
std::vector<SDL_Vertex> Snapped(std::vector<SDL_Vertex> vertices) {
  for (SDL_Vertex& v : vertices) {
    v.position.x = std::round(v.position.x);
    v.position.y = std::round(v.position.y);
  }
  return vertices;
}
}  // namespace

void RenderContext::Emit(const std::vector<SDL_Vertex>& input, SDL_Texture* texture) {
  if (input.size() < 3 || ClipIsEmpty()) return;
  // Rounding comes before the cut, so corners shared by triangles stay shared; points made by the
  // cut are not rounded.
  const std::vector<SDL_Vertex> vertices = Snapped(input);
  if (clips_.empty()) {
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    return;
  }
  std::vector<SDL_Vertex> out;
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    std::vector<SDL_Vertex> tri = {vertices[i], vertices[i + 1], vertices[i + 2]};
    // The region is counter-clockwise by area sign; give the triangle the same winding.
    if (Cross(Pos(tri[1]) - Pos(tri[0]), Pos(tri[2]) - Pos(tri[0])) < 0) std::swap(tri[1], tri[2]);
    auto poly = ClipByRegion(tri, clips_.back(), Pos, LerpVertex);
    // A triangle cut by half-planes stays convex, so a fan from its first point covers it: five
    // points give three triangles.
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
      out.push_back(poly[0]);
      out.push_back(poly[k]);
      out.push_back(poly[k + 1]);
    }
  }
  if (!out.empty())
    SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

// Concave outlines work too, as Triangulate cuts them up. It accepts either winding, which matters
// because ToPixel mirrors y.
void RenderContext::FillPolygon(const std::vector<Vec2>& world, Color color) {
  if (world.size() < 3) return;
  const SDL_Color c = ToSdl(color);
  std::vector<Vec2> px;
  for (Vec2 p : world) px.push_back(ToPixel(p));
  std::vector<SDL_Vertex> v;
  for (int i : Triangulate(px)) v.push_back({{px[i].x, px[i].y}, c, {0, 0}});
  Emit(v, nullptr);
}

void RenderContext::DrawPolyline(const std::vector<Vec2>& world, float width, Color color) {
  std::vector<Vec2> p;
  // Points within 1e-5 units of the last kept one are dropped, since such a segment gives no
  // usable direction.
  for (Vec2 q : world)
    if (p.empty() || (q - p.back()).SqrLength() > 1e-10f) p.push_back(q);
  if (p.size() < 2 || width <= 0.0f) return;
  const float half = width * 0.5f;
  std::vector<Vec2> left, right;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 in = i > 0 ? (p[i] - p[i - 1]).Normalized() : (p[1] - p[0]).Normalized();
    const Vec2 out = i + 1 < p.size() ? (p[i + 1] - p[i]).Normalized() : in;
    const Vec2 segmentNormal{-in.y, in.x};
    // The normal of the summed directions halves the turn. At a right angle its dot with the
    // segment normal is 0.707, so the offset grows to 1.41 half widths and both segments keep
    // their width; the floor of 0.3 caps it at 3.33.
    Vec2 normal = Vec2{-(in + out).y, (in + out).x}.Normalized();
    if (normal.SqrLength() < 0.5f) normal = segmentNormal;  // a full turn back
    // Mitre, limited so sharp corners do not spike.
    const float length = half / std::max(0.3f, Dot(normal, segmentNormal));
    left.push_back(ToPixel(p[i] + normal * length));
    right.push_back(ToPixel(p[i] - normal * length));
  }
  const SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> v;
  for (std::size_t i = 0; i + 1 < left.size(); ++i)
    for (Vec2 q : {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]})
      v.push_back({{q.x, q.y}, c, {0, 0}});
  Emit(v, nullptr);
}

std::vector<Vec2> RenderContext::Contour(const Look& look, Vec2 min, Vec2 max, float inset) {
  const Vec2 lo = min + Vec2{inset, inset}, hi = max - Vec2{inset, inset};
  const Vec2 c = (min + max) * 0.5f;
  const float w = max.x - min.x, h = max.y - min.y;
  std::vector<Vec2> out;
  switch (look.shape) {
    case ShapeKind::Circle: {
      out = Ellipse(c, std::max(0.0f, w * 0.5f - inset), std::max(0.0f, h * 0.5f - inset), CIRCLE_SEGMENTS, 0,
                    2 * PI);
      // The last point repeats the first after a full turn.
      out.pop_back();
      return out;
    }
    case ShapeKind::Capsule: {
      // Round ends on the long axis.
      const bool upright = h >= w;
      // The radius comes from the full size, so the arc centres stay put and only ri shrinks: 1 by
      // 3 with inset 0.1 has centres 2 apart and radius 0.4.
      const float r = (upright ? w : h) * 0.5f;
      const float ri = std::max(0.0f, r - inset);
      if (upright) {
        Append(out, Ellipse({c.x, max.y - r}, ri, ri, CAP_SEGMENTS, 0, PI));
        Append(out, Ellipse({c.x, min.y + r}, ri, ri, CAP_SEGMENTS, PI, 2 * PI));
      } else {
        Append(out, Ellipse({max.x - r, c.y}, ri, ri, CAP_SEGMENTS, -PI / 2, PI / 2));
        Append(out, Ellipse({min.x + r, c.y}, ri, ri, CAP_SEGMENTS, PI / 2, 3 * PI / 2));
      }
      return out;
    }
    case ShapeKind::RoundedPanel: {
      // Half the shorter side is the limit, beyond which opposite corners would overlap.
      const float r = std::min({look.cornerRadius, w * 0.5f, h * 0.5f});
      const float ri = std::max(0.0f, r - inset);
      // While inset is below r, the corner centres do not move: a width of 2 with r 0.15 gives hx
      // 0.85, and with inset 0.05 it is 0.95 - 0.1, again 0.85.
      const float hx = std::max(0.0f, (hi.x - lo.x) * 0.5f - ri),
                  hy = std::max(0.0f, (hi.y - lo.y) * 0.5f - ri);
      Append(out, Ellipse({c.x + hx, c.y - hy}, ri, ri, CORNER_SEGMENTS, -PI / 2, 0));
      Append(out, Ellipse({c.x + hx, c.y + hy}, ri, ri, CORNER_SEGMENTS, 0, PI / 2));
      Append(out, Ellipse({c.x - hx, c.y + hy}, ri, ri, CORNER_SEGMENTS, PI / 2, PI));
      Append(out, Ellipse({c.x - hx, c.y - hy}, ri, ri, CORNER_SEGMENTS, PI, 3 * PI / 2));
      return out;
    }
    case ShapeKind::Polygon: {
      for (Vec2 p : look.points) out.push_back({c.x + p.x * w, c.y + p.y * h});
      return InsetPolygon(out, inset);
    }
    default:
      return {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  }
}

void RenderContext::DrawShape(const Look& look, const Xform2& toWorld, Vec2 min, Vec2 max, Color tint,
                              Vec2 flip) {
  auto toPixels = [&](const std::vector<Vec2>& local) {
    std::vector<Vec2> px;
    px.reserve(local.size());
    for (Vec2 p : local) px.push_back(ToPixel(toWorld.Apply({p.x * flip.x, p.y * flip.y})));
    return px;
  };
  const std::vector<Vec2> outer = toPixels(Contour(look, min, max, 0.0f));
  if (outer.size() < 3) return;
  const bool outlined = look.outlineWidth > 0.0f && look.outline.a > 0.0f;
  // With an outline the fill ends at the inner contour, so the two do not overlap and a
  // translucent tint is not blended twice.
  const std::vector<Vec2> inner = outlined ? toPixels(Contour(look, min, max, look.outlineWidth)) : outer;

  std::vector<SDL_Vertex> v;
  auto tri = [&](Vec2 a, Vec2 b, Vec2 c, SDL_Color col) {
    v.push_back({{a.x, a.y}, col, {0, 0}});
    v.push_back({{b.x, b.y}, col, {0, 0}});
    v.push_back({{c.x, c.y}, col, {0, 0}});
  };
  const SDL_Color fill = ToSdl(Multiply(look.fill, tint));
  // The other shapes are convex and can be fanned from their first corner; a polygon from data may
  // be concave.
  if (look.shape == ShapeKind::Polygon) {
    const std::vector<int> idx = Triangulate(inner);
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
      tri(inner[idx[i]], inner[idx[i + 1]], inner[idx[i + 2]], fill);
  } else {
    for (std::size_t i = 1; i + 1 < inner.size(); ++i) tri(inner[0], inner[i], inner[i + 1], fill);
  }
  // Joins each outer edge to its inner twin with two triangles, which needs matching indices.
  if (outlined && inner.size() == outer.size()) {
    const SDL_Color line = ToSdl(Multiply(look.outline, tint));
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const std::size_t j = (i + 1) % outer.size();
      tri(outer[i], outer[j], inner[i], line);
      tri(inner[i], outer[j], inner[j], line);
    }
  }
  Emit(v, nullptr);
}

void RenderContext::DrawTexture(SDL_Texture* texture, const Xform2& toWorld, Vec2 min, Vec2 max, Color tint,
                                bool flipX, bool flipY) {
  if (!texture) return;
  const SDL_Color c = ToSdl(tint);
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v0 is the picture's top row, at max.y
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  auto vert = [&](float x, float y, float u, float vv) {
    const Vec2 p = ToPixel(toWorld.Apply({x, y}));
    return SDL_Vertex{{p.x, p.y}, c, {u, vv}};
  };
  const SDL_Vertex bl = vert(min.x, min.y, u0, v1), br = vert(max.x, min.y, u1, v1),
                   tr = vert(max.x, max.y, u1, v0), tl = vert(min.x, max.y, u0, v0);
  Emit({bl, br, tr, bl, tr, tl}, texture);
}

void RenderContext::DrawLook(const Look& look, const Xform2& toWorld, Vec2 size, Color tint, bool flipX,
                             bool flipY) {
  // Puts the pivot at the local origin: size 2 by 1 with pivot (0.5, 0.5) spans (-1, -0.5) to (1,
  // 0.5).
  const Vec2 min{-look.pivot.x * size.x, -look.pivot.y * size.y};
  const Vec2 max = min + size;
  if (look.shape == ShapeKind::Image) {
    DrawTexture(look.Texture(), toWorld, min, max, tint, flipX, flipY);
    return;
  }
  DrawShape(look, toWorld, min, max, tint, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

// Returns a new surface that the caller has to free, or null when there is nothing to draw or SDL
// fails.
SDL_Surface* RasterizeLook(const Look& look) {
  if (look.shape == ShapeKind::Image)
    return look.image ? SDL_ConvertSurfaceFormat(look.image.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  constexpr int MAX_SIDE = 2048;
  const float ppu = look.pixelsPerUnit > 0.0f ? look.pixelsPerUnit : 100.0f;
  if (!(look.size.x > 0.0f) || !(look.size.y > 0.0f)) return nullptr;
  const int w = std::clamp(static_cast<int>(std::lround(look.size.x * ppu)), 1, MAX_SIDE);
  const int h = std::clamp(static_cast<int>(std::lround(look.size.y * ppu)), 1, MAX_SIDE);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // Written, not blended: the shape's own colours and alpha are the pixels.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 0);
  SDL_RenderClear(renderer);
  // The camera looks at the middle of the rectangle, not at the pivot: pivot (0, 0) and size 2 by
  // 1 give (1, 0.5). The scale comes from the clamped width, so the look still spans it.
  const Vec2 center{(0.5f - look.pivot.x) * look.size.x, (0.5f - look.pivot.y) * look.size.y};
  RenderContext context(renderer, {0, 0, w, h}, center, w / look.size.x);
  context.DrawLook(look, Xform2{}, look.size, Color::White());
  // SDL queues drawing, so the queue has to run before the pixels are used.
  SDL_RenderFlush(renderer);
  SDL_DestroyRenderer(renderer);
  return surface;
}

// Ear clipping: cuts off a convex corner with no other corner inside its triangle, until three are
// left. Yields index triples, n - 2 of them: an L of 6 points loses three corners and ends with 4
// triangles.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
  const int n = static_cast<int>(polygon.size());
  std::vector<int> out;
  if (n < 3) return out;
  std::vector<int> ring(n);
  for (int i = 0; i < n; ++i) ring[i] = i;
  const float sign = SignedArea(polygon) >= 0 ? 1.0f : -1.0f;
  auto convex = [&](Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b) * sign > 0; };
  auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) * sign >= 0 && Cross(c - b, p - b) * sign >= 0 &&
           Cross(a - c, p - c) * sign >= 0;
  };
  int guard = n * n;
  while (ring.size() > 3 && guard-- > 0) {
    const int m = static_cast<int>(ring.size());
    bool clipped = false;
    for (int i = 0; i < m; ++i) {
      const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
      const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (!convex(a, b, c)) continue;
      bool blocked = false;
      for (int k : ring)
        if (k != ia && k != ib && k != ic && inside(polygon[k], a, b, c)) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: what is left is fanned below
  }
  // Normally three corners are left here and give the last triangle.
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
  return out;
}

}  // namespace engine
