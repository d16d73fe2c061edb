#pragma once

#include "core/boot/IBackAction.h"
#include "engine/scene/Component.h"

// The privacy menu: a link to the privacy policy and a way to withdraw the agreement. It is placed by
// a scene or a template, never made by code.
class RODOPrivacyMenu : public engine::Component, public IBackAction {
 public:
  void OnCreate() override;
  void OnClickCancelConsent();
  void OnClickPrivacy();
  void OnBackAction() override;
  void OnEndAnimation();

 private:
  void Hide();
  bool hiding = false;
};

// Withdraws the agreement, waits, then opens the information panel that asks again.
class RODOCancelConsentSucessfully : public engine::Component, public IBackAction {
 public:
  float waitSeconds = 1.0f;

  void OnCreate() override;
  void OnFirstFrame() override;
  engine::Routine ShowRODO();
  void OnEndAnimation();
  void OnBackAction() override {}
};
