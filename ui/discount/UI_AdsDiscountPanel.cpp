/*
 * Shows a timed offer, or destroys its object at once when there is nothing to offer. OnCreate
 * takes the next duration, records the showing and starts the timer, and the first frame fades the
 * panel in. A close goes through OnBackAction, which locks the panel, reports the closing and
 * fades out after a short delay.
 */
#include "ui/discount/UI_AdsDiscountPanel.h"

#include <climits>

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "core/save/UserPreferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/discount/CountdownTimer.h"
#include "ui/panels/CanvasPanelAnimation.h"

void UI_AdsDiscountPanel::OnCreate() {
  // Has to come first, because TakeNextDuration uses the preferences and the duration list without
  // testing them for null.
  if (!ShouldShow()) {
    GetScene().Destroy(&Object());
    return;
  }
  panelAnimation = GetComponent<CanvasPanelAnimation>();
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
  const int seconds = TakeNextDuration();
  if (CountdownTimer* countdown = timer.Get()) {
    // Registered before the countdown starts, so its end closes the panel in the same way as a
    // press.
    countdown->OnCountdownFinished.Register(
        Observable::Callback<>::Of(this, &UI_AdsDiscountPanel::OnBackAction));
    countdown->InitializeCountdown(seconds);
  }
}

void UI_AdsDiscountPanel::OnFirstFrame() {
  if (CanvasPanelAnimation* animation = panelAnimation.Get()) animation->FadeIn();
}

void UI_AdsDiscountPanel::OnBackAction() {
  CanvasPanelAnimation* animation = panelAnimation.Get();
  if (!animation || !animation->Interactable()) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  // Further calls now return at the check above, so the closing is reported once.
  animation->SetInteractable(false);
  StartRoutine(Hide());
  GameActions::DiscountPanelClosed.Invoke();
}

bool UI_AdsDiscountPanel::ShouldShow() const {
  const UserPreferences* preferences = UserPreferences::Instance();
  const AdsDictountTimes* times = discountTimes.Load();
  if (!preferences || !times) return false;
  return !preferences->playerData.adsDisabled_IAP &&
         times->DiscountTimeExists(preferences->playerData.displayedAdsDiscounts);
}

int UI_AdsDiscountPanel::TakeNextDuration() {
  UserPreferences* preferences = UserPreferences::Instance();
  int& shown = preferences->playerData.displayedAdsDiscounts;
  const int seconds = discountTimes.Load()->GetDiscountTime(shown);
  // The count is the index of the entry just read: with 2 shown before, entry 2 is used and 3 is
  // saved. At INT_MAX it stays put, as one more would overflow.
  if (shown < INT_MAX) ++shown;
  // Saved at once, so the showing counts even if the game ends while the panel is up.
  preferences->Save();
  return seconds;
}

engine::Routine UI_AdsDiscountPanel::Hide() {
  co_await engine::WaitRealtime(HIDE_DELAY);
  if (CanvasPanelAnimation* animation = panelAnimation.Get()) animation->FadeOut();
}
