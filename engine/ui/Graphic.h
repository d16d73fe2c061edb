#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class RectTransform;

// Anything an interface element draws. The drawn colour is `color` times the tint a button sets times
// the alpha of the canvas groups above. A raycast target stops the pointer.
class Graphic : public Component, public IAlphaTarget {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void OnCreate() override;

  RectTransform& Rect() const;
  virtual void Draw(const UiDrawContext& ctx) = 0;
  // Whether a point of its own space hits it; the whole rectangle unless a graphic says otherwise.
  virtual bool HitTest(Vec2 local) const;

  void SetTint(Color tint) { tint_ = tint; }
  Color Tint() const { return tint_; }
  Color DrawnColor(float groupAlpha) const;

  float TweenAlpha() const override { return color.a; }
  void SetTweenAlpha(float a) override { color.a = a; }

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
