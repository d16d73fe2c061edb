#pragma once

#include <string>

#include "core/Observable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/ads/IWatchAdButton.h"

// The gems offer's button: greyed while no advertisement can be shown, labelled with the gems it pays.
class UI_WatchAdButton : public IWatchAdButton {
 public:
  static constexpr float HIDDEN_ALPHA = 0.6f;

  engine::Ref<engine::Button> _watchAdButton;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> gainText;
  // A text key whose text has one "{0}" for the number of gems.
  std::string onGainTextSection;
  Observable::Subject<> _onButtonPressed;

  void OnFirstFrame() override;

  void UpdateVisible(bool visible) override;
  Observable::Subject<>& OnButtonPressed() override { return _onButtonPressed; }

 private:
  void WatchV4VCButtonPressed();
};
