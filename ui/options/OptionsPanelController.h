#pragma once

#include "core/boot/IBackAction.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class UI_OptionsToggle;

// The options panel: music, sound and haptics switches kept in the player record and applied at once,
// the policy, terms, rate and other-games links, and the way to the privacy menu. It drops in from above
// and leaves on its close button or the back key.
class OptionsPanelController : public engine::Component, public IBackAction {
 public:
  static constexpr const char* TITLE_KEY = "Option_Title";
  static constexpr const char* PRIVACY_KEY = "Options_Privacy";
  static constexpr const char* RATE_KEY = "Options_RateApp";
  static constexpr const char* OUR_GAMES_KEY = "Options_OurGames";
  static constexpr float FADE_IN_TIME = 0.6f;
  static constexpr float SLIDE_IN_TIME = 0.5f;
  static constexpr float FADE_OUT_TIME = 0.26f;
  static constexpr float FADE_OUT_DELAY = 0.1f;
  static constexpr float SLIDE_OUT_TIME = 0.35f;

  bool IsMusicOn = false;
  bool IsSoundOn = false;
  bool IsVibrationOn = false;
  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> privacyText;
  engine::Ref<engine::Text> rateText;
  engine::Ref<engine::Text> ourGamesText;
  engine::Ref<UI_OptionsToggle> musicToggle;
  engine::Ref<UI_OptionsToggle> soundToggle;
  engine::Ref<UI_OptionsToggle> hapticToggle;
  engine::Ref<engine::CanvasGroup> shadowPanel;
  engine::Ref<engine::RectTransform> scalableContent;
  engine::Vec2 PanelPos_Start{};
  engine::Vec2 PanelPos_Finish{};
  bool currentlyInExit = false;
  // The privacy menu, opened over the panel.
  engine::AssetRef<engine::Template> privacyMenuPrefab;

  void OnCreate() override;
  void OnFirstFrame() override { SetupMusicAndSoundButtons(); }

  void SetupMusicAndSoundButtons();
  void SoundOnOff(bool onOff);
  void MusicOnOff(bool onOff);
  void VibrationOnOff(bool onOff);

  void OnPrivatePolicyButton();
  void OnTermsButton();
  void OnRateAppButton();
  void OurGamesPressed();
  void OnPrivacyMenuButton();
  void OnOptionExit();
  void OnBackAction() override;

  void AnimateIN();
  void AnimateOUT();
  void SetStartingAnimationValues();
  void FadeShadow(float time, float delay, bool direction);
  void SlidePanel(float time, float delay, bool direction);
  void FadingTween(float value);
  void SlidingTween(float value);
  void DestroyPanel();

 private:
  void FillTexts();
  void HideRateButton();
};
