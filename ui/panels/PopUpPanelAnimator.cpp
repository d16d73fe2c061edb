/*
 * Animates a pop-up in and out with overlapping tweens for the shadow, the panel position, the
 * content height and the exit button. SetStartingValues has to run before AppearPopUp: it stores
 * the template's height and position as end values, then puts the parts in their hidden state.
 * DisappearPopUp plays the same stored values in reverse and schedules the object's destruction.
 */
#include "ui/panels/PopUpPanelAnimator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// Gives null for an unset rect or an object without a group; SetAlpha then skips that part.
engine::CanvasGroup* GroupOf(const engine::Ref<engine::RectTransform>& rect) {
  engine::RectTransform* r = rect.Get();
  return r ? r->Object().GetComponent<engine::CanvasGroup>() : nullptr;
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
}

}  // namespace

// A second call before the pop-up has appeared would store the collapsed height and the start
// position as the finishing values.
void PopUpPanelAnimator::SetStartingValues() {
  backgroundCanvasGroup = GroupOf(backgroundTransform);
  if (exitButtonTransform) exitButtonCanvasGroup = GroupOf(exitButtonTransform);
  SetAlpha(backgroundCanvasGroup, 0.0f);
  SetAlpha(exitButtonCanvasGroup, 0.0f);
  if (engine::RectTransform* banner = panelContentTransform.Get()) {
    panelContentFinishingHeight = banner->Size().y;
    panelContentStartingHeight = 0.0f;
    banner->SetHeight(panelContentStartingHeight);
  }
  if (engine::RectTransform* panel = panelTransform.Get()) {
    panelFinishingPos = panel->anchoredPosition;
    panel->anchoredPosition = panelStartingPos;
  }
}

// The button comes last, from 0.4 to 0.7 seconds, when the panel has arrived at 0.3 and the
// banner, running from 0.15 to 0.55, is mostly open.
void PopUpPanelAnimator::AppearPopUp() {
  FadeShadow(0.5f, 0.0f, true);
  SlidePanel(0.3f, 0.0f, true);
  ExtendBanner(0.4f, 0.15f, true);
  PopExitButton(0.3f, 0.4f, true);
}

void PopUpPanelAnimator::DisappearPopUp() {
  FadeShadow(0.7f, 0.0f, false);
  SlidePanel(0.3f, 0.2f, false);
  ExtendBanner(0.3f, 0.1f, false);
  PopExitButton(0.3f, 0.0f, false);
  // The shadow is the last to finish, at 0.7 seconds, so a shorter DESTROY_DELAY would cut its
  // fade off.
  GetScene().Destroy(&Object(), DESTROY_DELAY);
}

void PopUpPanelAnimator::FadeShadow(float time, float delay, bool fadesIn) {
  const engine::CanvasGroup* shadow = backgroundCanvasGroup.Get();
  // Starting from the current alpha lets a close during the fade-in go on without a jump; the
  // other tweens start from fixed values.
  const float from = shadow ? shadow->alpha : 0.0f;
  const engine::Ref<PopUpPanelAnimator> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, fadesIn ? 1.0f : 0.0f,
          [self](float v) {
            if (PopUpPanelAnimator* popUp = self.Get()) popUp->FadingShadowTween(v);
          },
          time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::Linear);
}

void PopUpPanelAnimator::SlidePanel(float time, float delay, bool slidesIn) {
  const engine::Ref<PopUpPanelAnimator> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), slidesIn ? panelStartingPos : panelFinishingPos,
          slidesIn ? panelFinishingPos : panelStartingPos,
          [self](engine::Vec2 p) {
            if (PopUpPanelAnimator* popUp = self.Get()) popUp->SlidingTween(p);
          },
          time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutBack);
}

void PopUpPanelAnimator::ExtendBanner(float time, float delay, bool slidesIn) {
  const engine::Ref<PopUpPanelAnimator> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), slidesIn ? panelContentStartingHeight : panelContentFinishingHeight,
          slidesIn ? panelContentFinishingHeight : panelContentStartingHeight,
          [self](float v) {
            if (PopUpPanelAnimator* popUp = self.Get()) popUp->ExtendingTween(v);
          },
          time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutBack);
}

void PopUpPanelAnimator::PopExitButton(float time, float delay, bool popsIn) {
  // The exit button is optional, and without one no tween is started.
  if (!exitButtonTransform) return;
  const engine::Ref<PopUpPanelAnimator> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), popsIn ? 0.0f : 1.0f, popsIn ? 1.0f : 0.0f,
          [self](float v) {
            if (PopUpPanelAnimator* popUp = self.Get()) popUp->PoppingExitButtonTween(v);
          },
          time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutBack);
}

void PopUpPanelAnimator::FadingShadowTween(float value) {
  SetAlpha(backgroundCanvasGroup, value);
}

void PopUpPanelAnimator::SlidingTween(engine::Vec2 position) {
  if (engine::RectTransform* panel = panelTransform.Get()) panel->anchoredPosition = position;
}

void PopUpPanelAnimator::ExtendingTween(float value) {
  if (engine::RectTransform* banner = panelContentTransform.Get()) banner->SetHeight(value);
}

void PopUpPanelAnimator::PoppingExitButtonTween(float value) {
  // Opaque from half-way on: 0.25 gives alpha 0.5, and 0.5 gives 1. The clamp cuts off the OutBack
  // overshoot, while the scale below follows the raw value and briefly swells past 1.
  SetAlpha(exitButtonCanvasGroup, std::clamp(2.0f * value, 0.0f, 1.0f));
  if (engine::RectTransform* button = exitButtonTransform.Get())
    button->GetTransform().SetLocalScale({value, value, value});
}
