#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiMath.h"

namespace engine {

class RectTransform;

// A scroll view: its content moves inside the viewport (its own rectangle unless set) under the pointer,
// springs back when pulled past an end (elastic) and coasts after release (inertia), in real time.
// Normalised positions run 0..1 (vertical: 0 bottom, 1 top) and leave that range while over-pulled.
// OnBeginDrag may be called from code to restart a drag from where the pointer is now.
class ScrollRect : public Component, public IDragTarget {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Event<Vec2> onValueChanged;

  void OnCreate() override;
  void LateTick() override;

  Vec2 NormalizedPosition() const;
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  void OnPotentialDrag(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 private:
  RectTransform* View() const;
  // Content and view rectangles in the view's own space.
  bool Bounds(UiRect& view, UiRect& contentBounds) const;
  Vec2 Offset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void SetNormalized(float value, int axis);
  bool PointerInView(const PointerEvent& e, Vec2& local) const;

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 previousPosition_;
  bool hasPrevious_ = false;
  UiRect previousView_, previousContent_;
};

}  // namespace engine
