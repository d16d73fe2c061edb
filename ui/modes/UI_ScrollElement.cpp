/*
 * Drives one mode's play button in the carousel. The mode's required stars are compared with the
 * player's total to settle _isUnlocked, and Activate then scales the button and bounces it if it
 * is unlocked. Enable and Disable also switch showBounce, which decides whether the first frame
 * may touch the unlock state.
 */
#include "ui/modes/UI_ScrollElement.h"

#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/IGameModeData.h"
#include "core/save/Globals.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"

namespace {

bool UnlockAllOn() {
  const Globals* globals = Globals::Instance();
  return globals && globals->UnlockAll;
}

void SetScale(engine::GameObject& object, float scale) {
  object.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

// The two outputs are written only when the result is true.
bool UI_ScrollElement::ReadStars(int& required, int& acquired) const {
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  const IGameModeData* mode = catalogues ? catalogues->GetGameModeData(gameMode) : nullptr;
  const GameProgress* progress = GameProgress::Instance();
  if (!mode || !progress) return false;
  required = mode->UnlockStars();
  acquired = progress->AcquiredStarsCount();
  return true;
}

void UI_ScrollElement::SetInteractable(bool interactable) {
  if (engine::Button* b = button.Get()) {
    b->interactable = interactable;
    b->RefreshLook();
  }
}

void UI_ScrollElement::OnFirstFrame() {
  int required = 0, acquired = 0;
  if (!ReadStars(required, acquired) || !showBounce) return;
  if (acquired < required) {
    // The UnlockAll setting overrides missing stars: 5 of 10 leaves the button locked unless it is
    // on.
    _isUnlocked = UnlockAllOn();
    if (!_isUnlocked) SetInteractable(false);
  } else {
    _isUnlocked = true;
  }
}

void UI_ScrollElement::Activate(bool isActive) {
  engine::Button* b = button.Get();
  if (!b) return;
  engine::GameObject& target = b->Object();
  SetScale(target, isActive ? ACTIVE_SCALE : INACTIVE_SCALE);
  if (!_isUnlocked || !showBounce) return;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  if (!isActive) {
    tweens.StopAll(target);
    return;
  }
  // The scale was just set to 1.0, so the bounce swings between 1.0 and 1.1, taking 0.6 seconds
  // each way.
  tweens.ScaleTo(target, {BOUNCE_SCALE, BOUNCE_SCALE, 1.0f}, BOUNCE_TIME)
      .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong);
}

void UI_ScrollElement::Disable() {
  showBounce = false;
  SetInteractable(false);
}

void UI_ScrollElement::Enable() {
  showBounce = true;
  int required = 0, acquired = 0;
  const bool known = ReadStars(required, acquired);
  // UnlockAll also opens the mode when its stars could not be read.
  _isUnlocked = (known && acquired >= required) || UnlockAllOn();
  SetInteractable(_isUnlocked);
  Activate(true);
}
