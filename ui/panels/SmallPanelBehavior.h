#pragma once

#include "core/boot/IBackAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

// A small modal dialog inside its screen: darkens what lies beneath, pops in, and closes on the back key.
// It is on the back-key stack exactly while open.
class SmallPanelBehavior : public engine::Component, public IBackAction {
 public:
  enum class CloseType : int { Destroy = 0, Disable = 1 };

  static constexpr float DARKEN_ALPHA = 0.8f;
  static constexpr float DARKEN_TIME = 0.2f;
  static constexpr float POP_IN_TIME = 0.3f;
  static constexpr float POP_OUT_TIME = 0.2f;

  CloseType closeType = CloseType::Destroy;
  // The full-screen darkening layer and the dialog body that pops.
  engine::Ref<engine::Image> backgroundImage;
  engine::ObjectRef panelTransform;

  void OnFirstFrame() override;

  void Open();
  void Close();
  void OnBackAction() override;

  void OnDarkenTween(float alpha);
  void OnPoppingTween(float scale);
  void OnPanelPopOutCompleted();

 private:
  static void PlayButtonSound();
  void Darken(float from, float to);
};
