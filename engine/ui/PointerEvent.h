#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {

// One pointer notice. Positions are canvas pixels (1080x1920, origin top left), as Input gives them.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;               // since the last notice of this press
  ObjectRef pressTarget;    // the element the press went to
  ObjectRef currentTarget;  // the element under the pointer now
  bool dragging = false;
  // On release: the pointer is still over the element it pressed and no drag took the press away.
  bool eligibleForClick = false;
};

// Marks a component whose object takes pointer presses for the elements beneath it (buttons, sliders).
// A press goes to the nearest such object at or above the element hit, else to the element itself.
class IPointerTarget {
 public:
  virtual ~IPointerTarget() = default;
};

// Takes drags that start on it or on elements beneath it (scroll views, sliders, paged views).
class IDragTarget {
 public:
  virtual ~IDragTarget() = default;
  // The press that may become a drag (a scroll view stops coasting here).
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
