#pragma once

#include <vector>

#include <SDL.h>

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

struct Look;

// The plane part of an object's world transform: world = (a x + b y + tx, c x + d y + ty). Rotation
// about x or y and negative scales show up here as the mirror they are on screen.
struct Xform2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Xform2 From(const Affine& world);
  static Xform2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Xform2 operator*(const Xform2& o) const;  // this after o
};

SDL_Color ToSdl(Color c);
Color Multiply(Color a, Color b);

// One camera's drawing into one target: world units to target pixels, an optional convex clip region
// (sprite masks, tiled areas) applied to every triangle.
class RenderContext {
 public:
  RenderContext(SDL_Renderer* renderer, SDL_Rect target, Vec2 cameraCenter, float pixelsPerUnit);

  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Rect Target() const { return target_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 ToPixel(Vec2 world) const;

  // Convex polygon in target pixels, either winding; intersected with the clip already set.
  void PushClip(std::vector<Vec2> polygon);
  void PopClip();
  bool ClipIsEmpty() const;

  // Triangles in target pixels (three vertices each).
  void Triangles(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture = nullptr);

  // Filled simple polygon of any shape, world points.
  void FillPolygon(const std::vector<Vec2>& world, Color color);
  // A band of `width` world units centred on the line through `world`, with mitred corners.
  void DrawPolyline(const std::vector<Vec2>& world, float width, Color color);
  // A look drawn into the rectangle of `size` placed by the look's pivot, in the local space `toWorld`.
  void DrawLook(const Look& look, const Xform2& toWorld, Vec2 size, Color tint, bool flipX = false,
                bool flipY = false);
  // A texture on the local rectangle [min, max], uv over the whole texture.
  void DrawTexture(SDL_Texture* texture, const Xform2& toWorld, Vec2 min, Vec2 max, Color tint,
                   bool flipX = false, bool flipY = false);

  // Local outlines of the flat shapes (counter-clockwise), for masks and colliders of the same look.
  static std::vector<Vec2> Contour(const Look& look, Vec2 min, Vec2 max, float inset);

 private:
  void Emit(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture);
  void DrawShape(const Look& look, const Xform2& toWorld, Vec2 min, Vec2 max, Color tint, Vec2 flip);

  SDL_Renderer* renderer_;
  SDL_Rect target_;
  Vec2 cameraCenter_;
  float pixelsPerUnit_;
  std::vector<std::vector<Vec2>> clips_;  // each is the intersection of all before it
};

// A look drawn on its own into a new RGBA surface, outside any frame: a picture's pixels as they are,
// a flat shape at the look's pixels per unit with clear pixels around it. Null when it cannot be made.
SDL_Surface* RasterizeLook(const Look& look);

// Ear clipping of a simple polygon (either winding) into triangle index triples.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace engine
