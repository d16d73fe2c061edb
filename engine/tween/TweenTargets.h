#pragma once

#include "engine/scene/Math.h"

namespace engine {

// What a fade tween drives: canvas groups, interface graphics, sprites.
class IAlphaTarget {
 public:
  virtual ~IAlphaTarget() = default;
  virtual float TweenAlpha() const = 0;
  virtual void SetTweenAlpha(float alpha) = 0;
};

// What a move tween drives when an object has one (an interface element moves by its anchored position);
// objects without one move their local position.
class IPositionTarget {
 public:
  virtual ~IPositionTarget() = default;
  virtual Vec3 TweenPosition() const = 0;
  virtual void SetTweenPosition(Vec3 position) = 0;
};

}  // namespace engine
