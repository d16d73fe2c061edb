/*
 * Opens and closes a dialog with two value tweens side by side, one for the darkening layer's
 * alpha and one for the body's scale. Open and Close each stop the object's running tweens first,
 * so the two directions do not write the same values against each other. A close ends in
 * OnPanelPopOutCompleted, which hides or destroys the object according to closeType.
 */
#include "ui/panels/SmallPanelBehavior.h"

#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"

void SmallPanelBehavior::OnFirstFrame() {
  OnDarkenTween(0.0f);
  OnPoppingTween(0.0f);
}

void SmallPanelBehavior::Open() {
  PlayButtonSound();
  Object().SetActive(true);
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // A close still running would otherwise put the panel away after it opened again.
  tweens.StopAll(Object());
  Darken(0.0f, DARKEN_ALPHA);
  const engine::Ref<SmallPanelBehavior> self(this);
  tweens
      .Value(
          &Object(), 0.0f, 1.0f,
          [self](float v) {
            if (SmallPanelBehavior* panel = self.Get()) panel->OnPoppingTween(v);
          },
          POP_IN_TIME)
      .SetEase(engine::EaseType::OutBack);
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void SmallPanelBehavior::Close() {
  PlayButtonSound();
  if (BackManager* back = BackManager::Instance()) back->UnregisterObject(this);
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  // Drops an opening still in progress; the closing tweens then start from full scale and full
  // darkness, not from where the opening had got to.
  tweens.StopAll(Object());
  Darken(DARKEN_ALPHA, 0.0f);
  const engine::Ref<SmallPanelBehavior> self(this);
  tweens
      .Value(
          &Object(), 1.0f, 0.0f,
          [self](float v) {
            if (SmallPanelBehavior* panel = self.Get()) panel->OnPoppingTween(v);
          },
          POP_OUT_TIME)
      .SetEase(engine::EaseType::InOutQuad)
      .OnComplete([self] {
        // The ending hangs on the pop tween alone. It lasts as long as the darkening, 0.2 seconds;
        // a longer DARKEN_TIME would be cut off when the object goes away.
        if (SmallPanelBehavior* panel = self.Get()) panel->OnPanelPopOutCompleted();
      });
}

void SmallPanelBehavior::OnBackAction() {
  Close();
}

void SmallPanelBehavior::Darken(float from, float to) {
  const engine::Ref<SmallPanelBehavior> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, to,
          [self](float v) {
            if (SmallPanelBehavior* panel = self.Get()) panel->OnDarkenTween(v);
          },
          DARKEN_TIME)
      .SetEase(engine::EaseType::Linear);
}

void SmallPanelBehavior::OnDarkenTween(float alpha) {
  if (engine::Image* image = backgroundImage.Get()) image->color.a = alpha;
}

// Only x and y follow the tween; z is taken from the background image, or is 1 without one.
// OutBack overshoots, so the body is briefly larger than full size while opening.
void SmallPanelBehavior::OnPoppingTween(float scale) {
  engine::GameObject* body = panelTransform.Get();
  if (!body) return;
  const engine::Image* image = backgroundImage.Get();
  const float z = image ? image->GetTransform().LocalScale().z : 1.0f;
  body->GetTransform().SetLocalScale({scale, scale, z});
}

void SmallPanelBehavior::OnPanelPopOutCompleted() {
  if (closeType == CloseType::Disable) {
    Object().SetActive(false);
  } else {
    GetScene().Destroy(&Object());
  }
}

void SmallPanelBehavior::PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}
