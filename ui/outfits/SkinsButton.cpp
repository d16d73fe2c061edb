/*
 * Runs the skins button shown in a level, the main menu button that opens the outfits panel, and a
 * notch correction for that panel's close button. The level button has two independent motions: an
 * endless routine that squashes it through its scale, and a single slide that moves it aside on
 * the first input made away from it. Hover events feed mouseIsOver, which the slide consults, and
 * unlock events redraw the count.
 */
#include "ui/outfits/SkinsButton.h"

#include <string>

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiScreen.h"
#include "meta/skins/SkinsManager.h"

namespace Skins {
namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

}  // namespace

void SkinsButton::OnActivate() {
  GameActions::OnInput.Add(Observable::Callback<>::Of(this, &SkinsButton::OnInput));
}

void SkinsButton::OnFirstFrame() {
  GameActions::OnSkinUnlocked.Add(Observable::Callback<SkinData&>::Of(this, &SkinsButton::OnSkinUnlocked));
  UpdateSkinsAmount();
  ShakeButton();
}

void SkinsButton::OnDeactivate() {
  GameActions::OnInput.Remove(Observable::Callback<>::Of(this, &SkinsButton::OnInput));
  GameActions::OnSkinUnlocked.Remove(Observable::Callback<SkinData&>::Of(this, &SkinsButton::OnSkinUnlocked));
}

void SkinsButton::OnHoverBegin(const engine::PointerEvent&) {
  mouseIsOver = true;
}

void SkinsButton::OnHoverEnd(const engine::PointerEvent&) {
  mouseIsOver = false;
}

void SkinsButton::OnButtonPressed() {
  PlayButtonSound();
  if (GameActions::OnSkinsButtonInGameRoomPressed.HasListeners())
    GameActions::OnSkinsButtonInGameRoomPressed.Invoke();
}

void SkinsButton::ShakeButton() {
  StartRoutine(Wobble());
}

// Default skins are not in the stored list, so a new player reads 0 of the whole catalogue.
void SkinsButton::UpdateSkinsAmount() {
  engine::Text* text = SkinsCountText.Get();
  UserPreferences* preferences = UserPreferences::Instance();
  SkinsManager* skins = SkinsManager::Instance();
  if (!text || !preferences || !skins) return;
  text->text = std::to_string(preferences->playerData.unlockedSkinsIds.size()) + "/" +
               std::to_string(skins->SkinsAmount());
}

void SkinsButton::OnSkinUnlocked(SkinData&) {
  UpdateSkinsAmount();
}

void SkinsButton::OnInput() {
  // Input over the button is ignored, so pressing it does not send it away; the flag lets the
  // slide run once, as nothing in this class clears it.
  if (hiddenInLevel || mouseIsOver) return;
  hiddenInLevel = true;
  engine::RectTransform* rect = buttonTransform.Get();
  if (!rect) return;
  const engine::Ref<engine::RectTransform> target = rect;
  // The slide writes x from 0 up to 400, so the resting x is taken to be 0. InQuad starts slowly:
  // after 0.1 of the 0.2 seconds x is 400 * 0.25 = 100.
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, HIDDEN_X,
          [target](float x) {
            if (engine::RectTransform* moved = target.Get()) moved->anchoredPosition.x = x;
          },
          HIDE_TIME)
      .SetEase(engine::EaseType::InQuad);
}

engine::Routine SkinsButton::Wobble() {
  co_await engine::WaitSeconds(FIRST_WOBBLE_DELAY);
  while (true) {
    Squish();
    // Squish returns at once, so this pause also covers the motion: 0.25 seconds out and 0.25 back
    // leave about 0.42 of the 0.92 at rest.
    co_await engine::WaitSeconds(WOBBLE_PAUSE);
  }
}

void SkinsButton::Squish() {
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<SkinsButton> self = this;
  tweens
      .Value(
          &Object(), 0.0f, SQUISH,
          [self](float v) {
            if (SkinsButton* button = self.Get()) button->SetSquish(v);
          },
          SQUISH_TIME)
      .SetEase(engine::EaseType::OutBack)
      .OnComplete([self] {
        SkinsButton* button = self.Get();
        if (!button) return;
        // The return starts only when the way out is done, so the two tweens do not write the
        // scale together.
        engine::TweenSystem::Of(button->GetScene())
            .Value(
                &button->Object(), SQUISH, 0.0f,
                [self](float v) {
                  if (SkinsButton* shown = self.Get()) shown->SetSquish(v);
                },
                SQUISH_TIME)
            .SetEase(engine::EaseType::OutBack);
      });
}

void SkinsButton::SetSquish(float amount) {
  engine::Transform& transform = GetTransform();
  const engine::Vec3 scale = transform.LocalScale();
  // An amount of 0.2 gives 1.2 wide and 0.8 high. The values replace the scale rather than
  // multiply it, so x and y rest at 1.
  transform.SetLocalScale({1.0f + amount, 1.0f - amount, scale.z});
}

void SkinsButtonMainMenu::OnSkinsButtonPressed() {
  PlayButtonSound();
  engine::Instantiate(engine::UiScreen::HasNotch() ? NOTCH_PANEL_PATH : PANEL_PATH);
}

void SkinsPanelCloseButtonNotchAdjustment::OnCreate() {
  if (!engine::UiScreen::HasNotch()) return;
  // Replaces x and leaves y as laid out.
  if (engine::RectTransform* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = NOTCH_X;
}

}  // namespace Skins
