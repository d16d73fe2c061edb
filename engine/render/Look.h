#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/platform/Json.h"
#include "engine/scene/Math.h"

namespace engine {

enum class ShapeKind { Box, Circle, Capsule, Polygon, RoundedPanel, Image };

// What a sprite name stands for: a picture when we have one, else a flat shape described in data.
struct Look {
  std::string name;
  ShapeKind shape = ShapeKind::Box;
  Color fill = Color::White();
  Color outline = Color::Black();
  float outlineWidth = 0.0f;   // world units, drawn inside the shape's edge
  float cornerRadius = 0.15f;  // rounded panel, world units
  Vec2 size{1.0f, 1.0f};       // native size in world units
  Vec2 pivot{0.5f, 0.5f};      // fraction of the size from the bottom left
  std::vector<Vec2> points;    // polygon, as fractions of the size around its centre (-0.5..0.5)
  float pixelsPerUnit = 100.0f;
  std::shared_ptr<SDL_Surface> image;  // decoded picture, when the look is one

  // The picture on the current renderer, made on first use; null for shapes.
  SDL_Texture* Texture() const;

  static Look FromJson(std::string name, const OrderedJson& j);

 private:
  mutable SDL_Texture* texture_ = nullptr;
  mutable std::uint32_t textureGeneration_ = 0;
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; `fallback` for anything else.
Color ParseColor(const OrderedJson& j, Color fallback);

// Looks by name, read once from data and kept. A name is found, in this order, as a look registered by
// code, a picture "Looks/<name>.png" or "Resources/<name>.png", a file "Looks/<name>.json", or an entry of
// the table "Looks/Looks.json" (paths under the data folder).
class Looks {
 public:
  // Null (and one warning) when the name stands for nothing.
  static const Look* Get(std::string_view name);
  static void Register(Look look);
  // Forgets everything read, so data is read again (tests, a changed data folder).
  static void Clear();
};

}  // namespace engine
