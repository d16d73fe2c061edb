/*
 * Fills the lose panel, starts its entrance and sound, and runs the registered callbacks after a
 * short delay. Restart goes ahead at once or waits for an interstitial; then the closed notice and
 * a time limit race, and RestartLevel, reached from either, cancels the other. Skip waits for the
 * rewarded notice before it raises OnSkipLevel. The panel subscribes to the advertisement events
 * only while it waits and drops what is left when destroyed.
 */
#include "ui/panels/UI_LosePanel.h"

#include "core/GameActions.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsController.h"
#include "services/ads/GameEndPermissions.h"
#include "ui/panels/EndPanelSupport.h"
#include "ui/panels/UI_LosePanelAnimation.h"

namespace {

// Add and Remove both get their callback from here, so a removal names the same panel and method
// as its subscription and no handle has to be kept.
Observable::Callback<> Of(UI_LosePanel* panel, void (UI_LosePanel::*operation)()) {
  return Observable::Callback<>::Of(panel, operation);
}

}  // namespace

bool UI_LosePanel::IsAdReady() const {
  AdsController* front = AdsController::Instance();
  return front && front->RewardedAdLoaded();
}

void UI_LosePanel::OnCreate() {
  GameEndPermissions::IncreaseCompletedGames();
  if (AdsController* front = AdsController::Instance()) front->DissmisBannerAd();
}

void UI_LosePanel::OnDestroyed() {
  GameActions::DiscountPanelClosed.Remove(Of(this, &UI_LosePanel::OnDiscountPanelClosed));
  AdsController::OnRewardedAdWatched.Remove(Of(this, &UI_LosePanel::OnRewaredAdWatched));
  AdsController::OnInterstitialAdClosed.Remove(Of(this, &UI_LosePanel::RestartLevel));
}

void UI_LosePanel::Initialize(int levelId_, LoseType type_, std::function<void()> action) {
  type = type_;
  levelId = levelId_;
  AddOnAnimationCompleted(std::move(action));
  SetVisuals();
  // The delayed call is found by name, so this string must stay the same as the one RestartLevel
  // cancels.
  Invoke("CallCallback", CALLBACK_DELAY);
}

void UI_LosePanel::AddOnAnimationCompleted(std::function<void()> callback) {
  if (callback) onAnimationCompleted.push_back(std::move(callback));
}

void UI_LosePanel::SetVisuals() {
  if (engine::Text* text = levelText.Get()) text->SetText(EndPanelSupport::LevelLine(levelId));
  if (engine::GameObject* skip = WatchAd.Get()) skip->SetActive(IsAdReady());
  if (UI_LosePanelAnimation* animator = PanelAnimator.Get()) animator->AnimateIN();
  if (engine::AudioSource* audio = LoseAudio.Get()) audio->Play();
}

void UI_LosePanel::CallCallback() {
  // Walks a copy, so a callback may add another one without invalidating the loop; the added one
  // is not run in this pass.
  for (const auto& callback : std::vector(onAnimationCompleted)) callback();
}

void UI_LosePanel::RestartButtonPressed() {
  // One interstitial per press: a second press while it shows would ask for another.
  if (waitingForAd) return;
  EndPanelSupport::PlayButtonSound();
  if (!GameEndPermissions::RequestAd(false)) {
    RestartLevel();
    return;
  }
  waitingForAd = true;
  AdsController::OnInterstitialAdClosed.Add(Of(this, &UI_LosePanel::RestartLevel));
  giveUp = StartRoutine(GiveUpWaitingForAd());
}

// An interstitial whose closed notice never comes must not keep the player on this panel.
engine::Routine UI_LosePanel::GiveUpWaitingForAd() {
  co_await engine::WaitRealtime(EndPanelSupport::AD_WAIT_LIMIT_SECONDS);
  giveUp = {};  // this routine ends here; RestartLevel must not stop it from inside
  RestartLevel();
}

void UI_LosePanel::RestartLevel() {
  // After a closed notice the time limit is still running; left alone it would raise the restart a
  // second time.
  if (giveUp) StopRoutine(giveUp);
  giveUp = {};
  waitingForAd = false;
  CancelInvoke("CallCallback");
  AdsController::OnInterstitialAdClosed.Remove(Of(this, &UI_LosePanel::RestartLevel));
  GameActions::OnRestartLevel.Rise();
}

void UI_LosePanel::SkipButtonPressed() {
  EndPanelSupport::PlayButtonSound();
  if (!IsAdReady()) return;
  AdsController::OnRewardedAdWatched.Add(Of(this, &UI_LosePanel::OnRewaredAdWatched));
  if (AdsController* front = AdsController::Instance()) front->ShowRewardedAd(SKIP_PLACEMENT);
  requestedAdWatch = true;
}

void UI_LosePanel::OnRewaredAdWatched() {
  // Acts only on an advertisement asked for by this panel's Skip, and clearing the flag below
  // makes one request skip one level at most.
  if (!requestedAdWatch) return;
  GameActions::OnSkipLevel.Rise();
  requestedAdWatch = false;
  AdsController::OnRewardedAdWatched.Remove(Of(this, &UI_LosePanel::OnRewaredAdWatched));
}

void UI_LosePanel::OnDiscountPanelClosed() {
  GameActions::OnRestartLevel.Rise();
}
