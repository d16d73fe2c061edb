#pragma once

#include "core/boot/IBackAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
}

// The information panel (resource "RODO_Info"): agreeing sets the record's RODOAccepted, saves and tells
// the advertising adapter. It outlives scene changes until agreed to, and swallows the back key.
class RODOInfoPanelController : public engine::Component, public IBackAction {
 public:
  static constexpr float FADE_SECONDS = 0.3f;
  static constexpr float INTERACTABLE_FROM = 0.9f;

  engine::Ref<engine::CanvasGroup> fadeGroup;

  void OnCreate() override;
  void OpenTermsOfService();
  void OpenPrivacyPolicy();
  void OnAgreeButtonPressed();
  void DestroyPanel();
  void SetFadeAmount(float amount);
  void OnBackAction() override {}

 private:
  bool closing = false;
};
