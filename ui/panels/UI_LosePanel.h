#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/panels/LoseType.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine
class UI_LosePanelAnimation;

// The panel of a lost level: names the world and offers Restart (after an interstitial, when one shows)
// and Skip (after a rewarded advertisement has paid, offered only when one was loaded at the opening).
class UI_LosePanel : public engine::Component {
 public:
  static constexpr float CALLBACK_DELAY = 0.5f;
  static constexpr const char* SKIP_PLACEMENT = "skip_level";

  engine::Ref<UI_LosePanelAnimation> PanelAnimator;
  engine::ObjectRef WatchAd;
  engine::Ref<engine::Text> levelText;
  LoseType type = LoseType::NoAmmo;
  int levelId = 0;
  bool requestedAdWatch = false;
  engine::Ref<engine::AudioSource> LoseAudio;

  bool IsAdReady() const;

  void OnCreate() override;
  void OnDestroyed() override;

  void Initialize(int levelId, LoseType type, std::function<void()> action);
  void AddOnAnimationCompleted(std::function<void()> callback);

  void RestartButtonPressed();
  void SkipButtonPressed();
  void RestartLevel();
  void OnRewaredAdWatched();
  void SetVisuals();
  void CallCallback();
  void OnDiscountPanelClosed();

  bool IsWaitingForAd() const { return waitingForAd; }

 private:
  engine::Routine GiveUpWaitingForAd();

  std::vector<std::function<void()>> onAnimationCompleted;
  bool waitingForAd = false;
  engine::RoutineHandle giveUp;
};
