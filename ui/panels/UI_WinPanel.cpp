/*
 * Fills the win panel with the level's rewards and picks the next mode to unlock by stars. When
 * there is one to show, a bar fills towards it and the second half of the entrance follows the
 * bar; otherwise the buttons are scaled in directly. Next raises OnPlayNext at once or after an
 * interstitial, with a time limit as fallback. Doubling the coins goes through a rewarded
 * advertisement, and its flags also decide whether Next is held back or goes on without an
 * interstitial.
 */
#include "ui/panels/UI_WinPanel.h"

#include <cmath>

#include "core/GameActions.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "core/save/PlayerCurrency.h"
#include "core/save/UserPreferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsController.h"
#include "services/ads/GameEndPermissions.h"
#include "ui/panels/EndPanelSupport.h"
#include "ui/panels/ModeUnlockedFactory.h"
#include "ui/panels/UI_WinPanelAnimation.h"

namespace {

Observable::Callback<> Of(UI_WinPanel* panel, void (UI_WinPanel::*operation)()) {
  return Observable::Callback<>::Of(panel, operation);
}

void SetActive(const engine::ObjectRef& ref, bool active) {
  if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

}  // namespace

bool UI_WinPanel::IsAdReady() const {
  AdsController* front = AdsController::Instance();
  return front && front->RewardedAdLoaded();
}

void UI_WinPanel::Initialize(int worldId_, int coins, int skulls, std::function<void()> callback) {
  // Kept because ApplyDoubleCoins pays this same amount once more later.
  coinsEarned = coins;
  if (GameModeDataManager* catalogue = GameModeDataManager::Instance())
    gameModes = catalogue->GetOrderedModesList();
  AddOnAnimationCompleted(std::move(callback));
  worldId = worldId_;
  if (engine::Text* text = levelText.Get()) text->SetText(EndPanelSupport::LevelLine(worldId));
  if (engine::Text* text = coinsText.Get()) text->SetText("+" + std::to_string(coins));
  if (engine::Text* text = skullText.Get()) text->SetText("x" + std::to_string(skulls));

  GameProgress* progress = GameProgress::Instance();
  const int count = progress ? progress->AcquiredStarsCount() : 0;
  int lower = 0, upper = 0;
  modeToUnlock = GameMode::Non;
  // Takes the first mode whose threshold is not below the star count, so the list must run in
  // ascending order of stars. With thresholds 10 and 30 and 15 stars it picks the second, with
  // lower 10 and upper 30. Exactly 30 stars still picks it, which is how the bar gets to show the
  // moment of unlocking.
  for (const IGameModeData* mode : gameModes) {
    if (mode->UnlockStars() >= count) {
      modeToUnlock = mode->GameMode();
      upper = mode->UnlockStars();
      break;
    }
    lower = mode->UnlockStars();
  }

  UI_WinPanelAnimation* animator = animationController.Get();
  // Depends on the order of the enumerators: only a mode after Standard gets the progress bar.
  if (modeToUnlock > GameMode::Standard) {
    SetModeUnlockingUI(modeToUnlock);
    SetActive(ClearWin, false);
    // An empty range (no worlds needed at all) shows the bar full.
    const float range = static_cast<float>(upper - lower);
    // The bar starts one star back and moves to the present count: with 15 stars between 10 and 30
    // it goes from 4/20 = 0.2 to 5/20 = 0.25. With no stars the start would be negative, and the
    // clamp holds it at 0.
    const float from = range > 0.0f ? EndPanelSupport::Clamp01((count - lower - 1) / range) : 1.0f;
    const float to = range > 0.0f ? EndPanelSupport::Clamp01((count - lower) / range) : 1.0f;
    if (animator) animator->AnimateHalf_1();
    StartRoutine(PercentFillAnimation(from, to));
  } else {
    SetActive(ModeSlider, false);
    SetActive(ClearWin, true);
    if (animator) {
      animator->AnimateHalf_1();
      // No bar runs in this branch, so PercentFillAnimation is not there to start the second half,
      // and the buttons are brought in here.
      animator->ScaleButtons(animator->ScalingButtonsTime, animator->ScalingButtonsDelay, true);
    }
  }

  if (!IsAdReady()) {
    SetInteractable(DoubleCoinsButton, false);
    // Polls until a rewarded advertisement is loaded, then enables the button.
    StartRoutine(CheckAdReadyEnumerator());
  }
}

void UI_WinPanel::AddOnAnimationCompleted(std::function<void()> callback) {
  if (callback) onAnimationCompleted.push_back(std::move(callback));
}

void UI_WinPanel::OnFirstFrame() {
  if (engine::AudioSource* audio = WinAudio.Get()) audio->PlayDelayed(WIN_AUDIO_DELAY);
  GameEndPermissions::IncreaseCompletedGames();
  GameEndPermissions::RequestRateAppPanel();
  if (AdsController* front = AdsController::Instance()) front->DissmisBannerAd();
  // Looked up by name; PlayNextLevel cancels it with the same string.
  Invoke("CallCallback", CALLBACK_DELAY);
  if (Globals::IsGymAllowed()) UnlockGym();
}

// The gym opens once, after enough completed levels, with its panel over the win panel.
void UI_WinPanel::UnlockGym() {
  UserPreferences* preferences = UserPreferences::Instance();
  const GymSettingsCreator* gym = gymData.Get();
  if (!preferences || !gym) return;
  PlayerData& record = preferences->playerData;
  if (record.levelsCompleted < gym->instance.levelsAmountToUnlockGym || record.gymUnlocked) return;
  // The unlock is recorded and saved before the panel is created, so it holds even if no panel
  // template is set, and the check above keeps it from happening again.
  record.gymUnlocked = true;
  record.showGymPanelAtStart = true;
  preferences->Save();
  if (const engine::Template* panel = ui_GymUnlocked.Get())
    engine::Instantiate(GetScene(), *panel, nullptr, nullptr);
}

// Drops the advertisement subscriptions as soon as the panel is deactivated, so a late notice
// neither pays coins nor moves on to the next level through it.
void UI_WinPanel::OnDeactivate() {
  AdsController::OnRewardedAdWatched.Remove(Of(this, &UI_WinPanel::ApplyDoubleCoins));
  AdsController::OnInterstitialAdClosed.Remove(Of(this, &UI_WinPanel::PlayNextLevel));
}

void UI_WinPanel::CallCallback() {
  // Iterates over a copy, so callbacks may register others meanwhile.
  for (const auto& callback : std::vector(onAnimationCompleted)) callback();
}

void UI_WinPanel::SetModeUnlockingUI(GameMode mode) {
  if (engine::Image* icon = ModeIcon.Get()) {
    // Cleared first, so a mode without an entry shows no sprite instead of the icon of another
    // mode.
    icon->sprite = nullptr;
    for (const GameModeIcon& entry : gameModeIcons)
      if (entry.mode == mode) {
        icon->sprite = entry.sprite;
        break;
      }
  }
  SetActive(ModeSlider, true);
}

// Ties go to the even number: 0.125 gives 12.5 and reads "12%", while 0.375 gives 37.5 and reads
// "38%".
std::string UI_WinPanel::PercentText(float value) {
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0))) + "%";
}

void UI_WinPanel::ShowFill(float value) {
  if (engine::Image* bar = skinPercentImage.Get()) bar->fillAmount = value;
  if (engine::Text* text = skinPercentText.Get()) text->SetText(PercentText(value));
}

engine::Routine UI_WinPanel::PercentFillAnimation(float from, float to) {
  // A zero or negative time would never step: the bar then jumps to its end.
  const float step = animationTime > 0.0f ? 1.0f / animationTime : 2.0f;
  float t = 0.0f;
  ShowFill(from);
  co_await engine::WaitSeconds(BAR_START_WAIT);
  // Time is normalised: with an animationTime of 2 seconds, t grows by 0.5 a second. The last step
  // usually passes 1 without being drawn, so the exact end is written after the loop.
  while (t <= 1.0f) {
    ShowFill(from + (to - from) * t);
    t += step * engine::Time::DeltaTime();
    co_await engine::NextFrame{};
  }
  ShowFill(to);
  // Reached when the star count equals the mode's threshold, as the quotient is then exactly 1, or
  // when the range was empty.
  if (to >= 1.0f)
    if (::ModeUnlockedFactory* factory = ModeUnlockedFactory.Get()) factory->SpawnPanel(modeToUnlock);
  if (UI_WinPanelAnimation* animator = animationController.Get()) animator->AnimateHalf_2();
}

void UI_WinPanel::NextButtonPressed() {
  // While the double-coins lock is on and nothing has been paid yet, Next is ignored, so the
  // player does not leave before the reward arrives.
  if (clickedAdForDoubleCoins && !watchedAdForDoubleCoins) return;
  SetInteractable(NextButton, false);
  EndPanelSupport::PlayButtonSound();
  // A player who has watched the rewarded advertisement is not asked to sit through an
  // interstitial; RequestAd is then not even called.
  if (watchedAdForDoubleCoins || !GameEndPermissions::RequestAd(true)) {
    PlayNextLevel();
    return;
  }
  AdsController::OnInterstitialAdClosed.Add(Of(this, &UI_WinPanel::PlayNextLevel));
  giveUp = StartRoutine(GiveUpWaitingForAd());
}

// An interstitial whose closed notice never comes must not keep the player on this panel.
engine::Routine UI_WinPanel::GiveUpWaitingForAd() {
  co_await engine::WaitRealtime(EndPanelSupport::AD_WAIT_LIMIT_SECONDS);
  giveUp = {};  // this routine ends here; PlayNextLevel must not stop it from inside
  PlayNextLevel();
}

void UI_WinPanel::PlayNextLevel() {
  // If the closed notice came first, the time limit is still pending and would raise OnPlayNext
  // again.
  if (giveUp) StopRoutine(giveUp);
  giveUp = {};
  CancelInvoke("CallCallback");
  AdsController::OnInterstitialAdClosed.Remove(Of(this, &UI_WinPanel::PlayNextLevel));
  GameActions::OnPlayNext.Rise();
}

void UI_WinPanel::DoubleTheCoins() {
  SetInteractable(DoubleCoinsButton, false);
  EndPanelSupport::PlayButtonSound();
  if (!IsAdReady() || clickedAdForDoubleCoins) return;
  // The lock expires by itself after DOUBLE_COINS_LOCK_SECONDS, so Next works again even if the
  // advertisement never pays.
  StartRoutine(ClickedForDoubleCoinsTimer());
  AdsController::OnRewardedAdWatched.Add(Of(this, &UI_WinPanel::ApplyDoubleCoins));
  if (AdsController* front = AdsController::Instance()) front->ShowRewardedAd(DOUBLE_PLACEMENT);
}

engine::Routine UI_WinPanel::ClickedForDoubleCoinsTimer() {
  clickedAdForDoubleCoins = true;
  co_await engine::WaitSeconds(DOUBLE_COINS_LOCK_SECONDS);
  clickedAdForDoubleCoins = false;
}

void UI_WinPanel::ApplyDoubleCoins() {
  PlayerCurrency::AddMoney(coinsEarned);
  // Paid coins must survive a quit before the next save.
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
  // Multiplied as long long, since doubling may exceed int: 1500000000 coins would read
  // "+3000000000".
  if (engine::Text* text = coinsText.Get()) text->SetText("+" + std::to_string(2LL * coinsEarned));
  watchedAdForDoubleCoins = true;
  // Unsubscribed after the first payment, so a later rewarded advertisement does not pay these
  // coins again.
  AdsController::OnRewardedAdWatched.Remove(Of(this, &UI_WinPanel::ApplyDoubleCoins));
}

engine::Routine UI_WinPanel::CheckAdReadyEnumerator() {
  while (!IsAdReady()) co_await engine::WaitSeconds(AD_POLL_SECONDS);
  SetInteractable(DoubleCoinsButton, true);
}

void UI_WinPanel::OnDiscountPanelClosedOnNextLevel() {
  GameActions::OnPlayNext.Rise();
}

void UI_WinPanel::SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->interactable = on;
}
