#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/skins/SkinData.h"

namespace Skins {

// The in-level skins button: the count of collected skins, a wobble to catch the eye, and out of the
// way at the player's first aim.
class SkinsButton : public engine::Component {
 public:
  static constexpr float FIRST_WOBBLE_DELAY = 1.0f;
  static constexpr float WOBBLE_PAUSE = 0.92f;
  static constexpr float SQUISH = 0.2f;
  static constexpr float SQUISH_TIME = 0.25f;
  static constexpr float HIDDEN_X = 400.0f;
  static constexpr float HIDE_TIME = 0.2f;

  engine::Ref<engine::RectTransform> buttonTransform;
  engine::Ref<engine::Text> SkinsCountText;
  bool hiddenInLevel = false;
  bool mouseIsOver = false;

  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnHoverBegin(const engine::PointerEvent& event) override;
  void OnHoverEnd(const engine::PointerEvent& event) override;

  void OnButtonPressed();
  void ShakeButton();
  void UpdateSkinsAmount();

 private:
  void OnSkinUnlocked(SkinData& skin);
  void OnInput();
  engine::Routine Wobble();
  void Squish();
  void SetSquish(float amount);
};

// The main menu's way into the outfits panel.
class SkinsButtonMainMenu : public engine::Component {
 public:
  static constexpr const char* PANEL_PATH = "Prefabs/UI/SkinsPanel/SkinsPanel";
  static constexpr const char* NOTCH_PANEL_PATH = "Prefabs/UI/SkinsPanel/SkinsPanelNotchAdjusted";

  engine::Ref<engine::Text> skinsCount;

  void OnSkinsButtonPressed();
};

// Keeps the outfits panel's close button clear of a notch.
class SkinsPanelCloseButtonNotchAdjustment : public engine::Component {
 public:
  static constexpr float NOTCH_X = -100.0f;

  void OnCreate() override;
};

}  // namespace Skins
