/*
 * Runs the offer of one skin. Initialize stores the skin, shows its icon and hides the no-thanks
 * button, which a routine scales up after buttonUnlockWaitTime. Unlocking and declining both end
 * in ReloadScene, while WatchAd only asks for the advertisement and leaves the unlocking to
 * UnlockSkin.
 */
#include "ui/skinoffer/UI_UnlockSkinWithStarsPanel.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprite.h"
#include "meta/skins/SkinsManager.h"
#include "services/ads/AdsController.h"
#include "ui/panels/CanvasPanelAnimation.h"

void UI_UnlockSkinWithStarsPanel::Initialize(const Skins::SkinData& skin) {
  if (CanvasPanelAnimation* animation = panelAnimation.Get()) animation->FadeIn();
  toUnlock = skin;
  if (engine::Image* icon = skinIcon.Get()) icon->sprite = engine::UiSprite::Named(skin.unlockedIcon);
  // Scale zero hides the button before the wait starts; otherwise it would stand at its old size
  // until the pop.
  PoppingTween(0.0f);
  StartRoutine(PopAfterWait());
}

engine::Routine UI_UnlockSkinWithStarsPanel::PopAfterWait() {
  co_await engine::WaitSeconds(buttonUnlockWaitTime);
  PopButton(POP_TIME, 0.0f);
}

void UI_UnlockSkinWithStarsPanel::PopButton(float time, float delay) {
  // The tween keeps a handle instead of the bare pointer, so a step that comes after the panel is
  // gone finds null and does nothing.
  const engine::Ref<UI_UnlockSkinWithStarsPanel> self(this);
  // OutBack overshoots its end, so the button grows a little past full size before it settles at
  // 1.
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f,
          [self](float v) {
            if (UI_UnlockSkinWithStarsPanel* panel = self.Get()) panel->PoppingTween(v);
          },
          time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutBack);
}

void UI_UnlockSkinWithStarsPanel::PoppingTween(float value) {
  if (engine::Button* button = noThanksButton.Get())
    button->GetTransform().SetLocalScale({value, value, value});
}

// The manager's own entry is the one unlocked, so the catalogue and the record agree.
void UI_UnlockSkinWithStarsPanel::UnlockSkin() {
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  Skins::SkinData* skin = skins ? skins->GetSkinData(toUnlock.id) : nullptr;
  // A missing manager and an unknown id both end here: the error is logged and the panel stays,
  // with no reload.
  if (!skin) {
    engine::Log::Error("The skin offer names no skin of the list: " + toUnlock.id);
    return;
  }
  // Both calls come before the reload, so the new scene finds the skin already unlocked and
  // equipped.
  skins->UnlockSkin(*skin, UNLOCK_TYPE, true);
  skins->EquipSkin(*skin);
  ReloadScene();
}

void UI_UnlockSkinWithStarsPanel::OnNextButtonPressed() {
  ReloadScene();
}

void UI_UnlockSkinWithStarsPanel::ReloadScene() {
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void UI_UnlockSkinWithStarsPanel::WatchAd() {
  engine::Log::Warning("Trying To Unlock Level");
  AdsController* ads = AdsController::Instance();
  if (ads && ads->RewardedAdLoaded()) ads->ShowRewardedAd(PLACEMENT);
}

void UI_UnlockSkinWithStarsPanel::PreviewSkin(const Skins::SkinData& /*skinData*/) {}
