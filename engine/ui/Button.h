#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Graphic;

// A click on release over the pressed button, while it and every canvas group above it are interactable.
// `onClick` takes bound calls from templates and listeners from code (RemoveAllListeners to rebind) and can
// be raised directly. The target graphic (the graphic on the button's object unless set) is tinted for the
// pressed and disabled looks.
class Button : public Component, public IPointerTarget {
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1.0f;
  Event<> onClick;

  void OnCreate() override;
  void LateTick() override;
  void OnDeactivate() override;

  void OnPressDown(const PointerEvent& e) override;
  void OnPressUp(const PointerEvent& e) override;
  void OnHoverBegin(const PointerEvent& e) override;
  void OnHoverEnd(const PointerEvent& e) override;

  // Interactable here and in every group above, and active.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && over_; }
  // Applies the look for the current state at once.
  void RefreshLook();

 private:
  bool pressed_ = false;
  bool over_ = false;
};

}  // namespace engine
