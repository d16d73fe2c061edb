#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class RectTransform;

// A value between two ends set by pressing or dragging across the element, left to right. The fill
// rectangle spans from the left to the value; the handle sits at the value.
class Slider : public Component, public IPointerTarget, public IDragTarget {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  void OnCreate() override;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
  bool IsInteractable() const;

  void OnPressDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override {}

 private:
  float Clamped(float value) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEvent& e);

  float value_ = 0.0f;
};

}  // namespace engine
