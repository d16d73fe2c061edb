/*
 * Moves a content rectangle inside a viewport, from drag events as they come and from a spring or
 * coasting once a frame. OnDrag writes the content's anchoredPosition, and LateTick then works out
 * the velocity from how far it moved, carries the motion on when no drag is active, and raises
 * onValueChanged when the rectangles differ from the last frame's. Bounds is the shared
 * measurement: both rectangles in the viewport's own space, for the edge corrections, the
 * normalised positions and the change test alike. OnBeginDrag has to succeed before OnDrag does
 * anything, because it records the two starting points that later moves are measured from.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

// Turns an overshoot into a pull that grows ever more slowly toward viewSize and keeps the
// overshoot's sign. With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about
// 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward the target, the usual smooth follow.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the step went past the target from either side. Pinning the output there with no
  // velocity keeps the spring from swinging back and forth.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

float Axis(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void ScrollRect::OnCreate() {
  RequireRect(Object());
}

RectTransform* ScrollRect::View() const {
  if (auto* v = viewport.Get()) return v;
  return &RequireRect(Object());
}

// Measures by way of the content's screen corners, so scaled or turned content still yields an
// upright box in view space. On false the outputs must not be used; view may already be written.
bool ScrollRect::Bounds(UiRect& view, UiRect& contentBounds) const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return false;
  view = v->Rect();
  Vec2 corners[4];
  c->ScreenCorners(corners);
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : corners) {
    Vec2 local;
    if (!v->ScreenToLocal(corner, local)) return false;
    lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
    hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
  }
  Vec2 size = hi - lo;
  // Content smaller than the view counts as the view's size, grown about the content's pivot.
  for (int axis = 0; axis < 2; ++axis) {
    // A content 60 high in a view of 100 with pivot 1 has diff 40: lo drops by 40 and hi stays, so
    // the content keeps its top edge.
    const float diff = Axis(view.Size(), axis) - Axis(size, axis);
    if (diff > 0.0f) {
      const float p = Axis(c->pivot, axis);
      SetAxis(lo, axis, Axis(lo, axis) - diff * p);
      SetAxis(hi, axis, Axis(hi, axis) + diff * (1.0f - p));
    }
  }
  contentBounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

// The correction that makes the content cover the view again once it has moved by delta; zero when
// it already does, when movement is unrestricted, or along a disabled axis.
Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  UiRect view, bounds;
  if (!Bounds(view, bounds)) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    const float lo = Axis(bounds.Min(), axis) + Axis(delta, axis);
    const float hi = Axis(bounds.Max(), axis) + Axis(delta, axis);
    // A view of 0..100 with content from -50, moved by 70, leaves lo at 20 and gives -20.
    if (lo > Axis(view.Min(), axis)) {
      SetAxis(offset, axis, Axis(view.Min(), axis) - lo);
    } else if (hi < Axis(view.Max(), axis)) {
      SetAxis(offset, axis, Axis(view.Max(), axis) - hi);
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  c->anchoredPosition = position;
}

Vec2 ScrollRect::NormalizedPosition() const {
  UiRect view, bounds;
  if (!Bounds(view, bounds)) return {};
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    const float fromMin = Axis(view.Min(), axis) - Axis(bounds.Min(), axis);
    // With 300 hidden and the content starting 150 before the view, this is 0.5. With nothing
    // hidden there is no range to divide by, so it reports one of the ends.
    SetAxis(out, axis, hidden > 0.0f ? fromMin / hidden : (fromMin > 0.001f ? 1.0f : 0.0f));
  }
  return out;
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content.Get();
  UiRect view, bounds;
  if (!c || !Bounds(view, bounds)) return;
  const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
  // The reverse of NormalizedPosition: value 0.25 with 300 hidden puts the content's low edge 75
  // before the view's. The value is not clamped, and the velocity is cleared below so that old
  // motion does not carry the content away again.
  const float wantedMin = Axis(view.Min(), axis) - value * hidden;
  Vec2 position = c->anchoredPosition;
  SetAxis(position, axis, Axis(position, axis) + wantedMin - Axis(bounds.Min(), axis));
  c->anchoredPosition = position;
  velocity_ = {};
}

bool ScrollRect::PointerInView(const PointerEvent& e, Vec2& local) const {
  RectTransform* v = View();
  return v && v->ScreenToLocal(UiScreen::PointerToOutput(e.position), local);
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) {
  // A press alone stops the coasting, even if no drag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  RectTransform* c = content.Get();
  if (!c || !PointerInView(e, pointerStart_)) return;
  contentStart_ = c->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content.Get();
  Vec2 local;
  if (!dragging_ || !c || !PointerInView(e, local)) return;
  // Measured from the start of the drag, not from the last event, so edge corrections do not add
  // up over the drag.
  Vec2 position = contentStart_ + (local - pointerStart_);
  const Vec2 offset = Offset(position - c->anchoredPosition);
  // This pins the content to the edge. Elastic movement then gives part of the overshoot back: an
  // offset of -100 in a view of 100 ends about 35.5 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    UiRect view, bounds;
    if (Bounds(view, bounds)) {
      if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
      if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
}

void ScrollRect::LateTick() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = Time::UnscaledDeltaTime();
  const Vec2 offset = Offset({});
  if (!dragging_ && dt > 0.0f && (offset.x != 0.0f || offset.y != 0.0f || velocity_.SqrLength() > 0.0f)) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
        float speed = Axis(velocity_, axis);
        // The offset is the distance to the edge, so position plus offset is the edge itself.
        SetAxis(position, axis,
                SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis), speed, elasticity,
                           dt));
        // Slow remainders become zero so that the motion ends instead of creeping on.
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        SetAxis(velocity_, axis, speed);
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, and the power makes that
        // independent of frame length: at 0.135, half a second leaves about 0.37 of it.
        float speed = Axis(velocity_, axis) * std::pow(decelerationRate, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        SetAxis(velocity_, axis, speed);
        SetAxis(position, axis, Axis(position, axis) + speed * dt);
      } else {
        SetAxis(velocity_, axis, 0.0f);
      }
    }
    // Coasting may have run past an edge in this step, so the new position is corrected before it
    // is stored.
    if (movementType == MovementType::Clamped) position += Offset(position - c->anchoredPosition);
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
    // Velocity is sampled while dragging so the content can coast on release. A 0.02 second frame
    // takes in a fifth of the fresh value, which smooths out uneven pointer moves.
    const Vec2 fresh = (c->anchoredPosition - previousPosition_) / dt;
    velocity_ = Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
  }
  UiRect view, bounds;
  if (Bounds(view, bounds)) {
    // Comparing rectangles also notices a resized view or content moved by other code. The first
    // frame has nothing to compare with and raises nothing.
    if (hasPrevious_ && !(view == previousView_ && bounds == previousContent_)) {
      onValueChanged.Raise(NormalizedPosition());
    }
    previousView_ = view;
    previousContent_ = bounds;
  }
  previousPosition_ = c->anchoredPosition;
  hasPrevious_ = true;
}

}  // namespace engine
