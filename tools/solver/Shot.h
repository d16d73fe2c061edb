#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "SolverConstants.h"
#include "engine/scene/Math.h"

namespace solver {

using engine::Vec2;

// An aim: a direction (degrees, counter-clockwise from the right) and a strength share of the longest
// aim the input allows; the gun's aim has no strength.
struct Shot {
  Shot(float angle = 0.0f, float strength = 1.0f, float throwAngle = 0.0f)  // NOLINT
      : angle(angle), strength(strength), throwAngle(throwAngle) {}
  float angle = 0.0f;
  float strength = 1.0f;
  // The force mode's second aim, the throw of what the first one grabbed.
  float throwAngle = 0.0f;
  // A steered missile's course: each leg a stick direction (degrees) held for some frames.
  struct Leg {
    float angle = 0.0f;
    int frames = 0;
  };
  std::vector<Leg> legs;
};

// How a level's character turns the pointer into shots.
enum class Aim { Throw, Gun, Force, Missile };

// One pointer event of an input script.
struct Event {
  int frame = 0;  // from the level's start
  std::string kind;
  Vec2 at;  // canvas pixels
};

inline Vec2 Round(Vec2 v) {
  return {std::round(v.x * 10.0f) / 10.0f, std::round(v.y * 10.0f) / 10.0f};
}

// The game's camera maps the world onto the canvas.
struct View {
  Vec2 centre;
  float halfHeight = 6.0f;
  float PixelsPerMetre() const { return CANVAS_H / (2.0f * halfHeight); }
  float HalfWidth() const { return halfHeight * CANVAS_W / CANVAS_H; }
  Vec2 ToCanvas(Vec2 w) const {
    return {CANVAS_W / 2 + (w.x - centre.x) * PixelsPerMetre(),
            CANVAS_H / 2 - (w.y - centre.y) * PixelsPerMetre()};
  }
  bool Contains(Vec2 w, float margin = 0.0f) const {
    return std::abs(w.x - centre.x) <= HalfWidth() - margin &&
           std::abs(w.y - centre.y) <= halfHeight - margin;
  }
};

}  // namespace solver
