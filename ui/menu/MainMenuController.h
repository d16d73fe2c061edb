#pragma once

#include <string>

#include "core/ClassWide.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
class UI_ScrollElement;

// The menu screen: music, starting the chosen mode, the mode panel, the outfits panel with the buttons
// fading around it, and the gym entry while the gym is switched on.
class MainMenuController : public engine::Component {
 public:
  static constexpr const char* OPEN_IN_MENU_KEY = "the_game_is_open_in_the_menu";
  static constexpr float BUTTONS_FADE_TIME = 0.3f;
  static constexpr float BUTTONS_INTERACTABLE_ABOVE = 0.5f;
  static constexpr int FIRST_LEVEL_ID = 1;

  // The maker's full-screen house advertisement is asked for at the first menu of a run only.
  static inline ClassWide<bool> showHomeAd{true};
  // Opens the mode panel as the menu appears; nothing in this game sets it.
  static inline ClassWide<bool> openModes{false};

  engine::AssetRef<engine::Template> newLevelsSoonPrefab;
  std::string gameModePanelPrefab;
  engine::AssetRef<engine::Template> outfitsPanelPrefab;
  engine::AssetRef<engine::Template> outfitsPanelNotchPrefab;
  engine::ObjectRef achievmentsButton;
  engine::ObjectRef coinsForAdsButton;
  engine::AssetRef<engine::Template> levelPickerPrefab;
  engine::Ref<engine::CanvasGroup> buttonsCanvasGroup;
  engine::Ref<engine::Button> gymButton;
  engine::AssetRef<engine::Template> gymUI;
  engine::ObjectRef gymMark;
  engine::ObjectRef gymBG;
  float gymScaleUp = 1.3f;
  float gymScaleUpTime = 0.3f;
  engine::EaseType gymEase = engine::EaseType::OutExpo;
  engine::Ref<UI_ScrollElement> playButton;
  engine::Ref<engine::Button> outfitsButton;
  engine::AssetRef<engine::Template> gameModePanelHandler;
  engine::TweenHandle gymButtonBounce;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void OnPlayButtonPressed(int gameModeId);
  void GameModeButtonClicked();
  void OnSkinsMenuButtonPressed();
  void HideMenuButtons();
  void ShowMenuButtons();
  void PlayButtonsFadeAnimation(float to);
  void ButtonsTween(float value);
  void HandleGymButton();
  void CheckGymMark();
  void FirstPowerUnlocked();
  void ShowGymPanel();

 private:
  void HideButtonsOfNewPlayers();
  void StartGymBounce();
};
