#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/levels/GameMode.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "meta/gym/GymSettings.h"
#include "ui/panels/GameModeIcon.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine
class IGameModeData;
class ModeUnlockedFactory;
class UI_WinPanelAnimation;

// The panel after the last level of a world: the world, its coins and kills, the bar toward the next
// mode the completed worlds unlock (or a clear-win badge), double coins for a rewarded advertisement,
// and Next, after an interstitial when one shows.
class UI_WinPanel : public engine::Component {
 public:
  static constexpr float CALLBACK_DELAY = 0.5f;
  static constexpr float WIN_AUDIO_DELAY = 0.3f;
  static constexpr float BAR_START_WAIT = 0.25f;
  static constexpr float AD_POLL_SECONDS = 0.1f;
  static constexpr float DOUBLE_COINS_LOCK_SECONDS = 3.0f;
  static constexpr const char* DOUBLE_PLACEMENT = "get_double_reward";

  engine::Ref<::ModeUnlockedFactory> ModeUnlockedFactory;
  engine::Ref<UI_WinPanelAnimation> animationController;
  int worldId = 0;
  engine::Ref<engine::Text> levelText, skullText, coinsText;
  engine::ObjectRef ModeSlider, ClearWin;
  engine::Ref<engine::AudioSource> WinAudio;
  engine::Ref<engine::Image> ModeIcon;
  engine::Ref<engine::Text> skinPercentText;
  engine::Ref<engine::Image> skinPercentImage;
  engine::Ref<engine::Button> NextButton, DoubleCoinsButton;
  std::vector<GameModeIcon> gameModeIcons;
  float animationTime = 1.0f;
  std::vector<const IGameModeData*> gameModes;
  GameMode modeToUnlock = GameMode::Non;
  int coinsEarned = 0;
  bool watchedAdForDoubleCoins = false;
  bool clickedAdForDoubleCoins = false;
  engine::AssetRef<engine::Template> ui_GymUnlocked;
  engine::AssetRef<GymSettingsCreator> gymData;

  bool IsAdReady() const;

  void OnFirstFrame() override;
  void OnDeactivate() override;

  void Initialize(int worldId, int coins, int skulls, std::function<void()> callback);
  void AddOnAnimationCompleted(std::function<void()> callback);

  void NextButtonPressed();
  void DoubleTheCoins();
  void PlayNextLevel();
  void ApplyDoubleCoins();
  void CallCallback();
  void SetModeUnlockingUI(GameMode mode);
  void OnDiscountPanelClosedOnNextLevel();
  void UnlockGym();

  // "{0}%" of a bar value, rounded to the nearest whole percent, halves to even.
  static std::string PercentText(float value);

 private:
  engine::Routine PercentFillAnimation(float from, float to);
  engine::Routine ClickedForDoubleCoinsTimer();
  engine::Routine CheckAdReadyEnumerator();
  engine::Routine GiveUpWaitingForAd();
  void ShowFill(float value);
  void SetInteractable(const engine::Ref<engine::Button>& button, bool on);

  std::vector<std::function<void()>> onAnimationCompleted;
  engine::RoutineHandle giveUp;
};
