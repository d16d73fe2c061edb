/*
 * Shows a translated line of text in a bubble that grows, waits and shrinks. OnCreate prepares it
 * at zero scale, the first frame starts the entry tween, and that tween's completion starts the
 * exit. Both tweens feed their value to BubbleTween, which sets scale and turn together.
 */
#include "gameplay/enemies/HostageBubble.h"

#include <algorithm>

#include "core/text/LanguageController.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

void HostageBubble::OnCreate() {
  if (engine::TextMesh* text = BubbleText.Get())
    if (LanguageController* language = LanguageController::Instance())
      text->text = language->GetRichString(TEXT_KEY);
  if (engine::Renderer* renderer = MR.Get()) {
    renderer->sortingLayerName = SORTING_LAYER;
    renderer->sortingOrder = SORTING_ORDER;
  }
  ToggleBubble(true);
  // The object is active from here on, so zero scale is what hides it during the appear delay.
  BubbleTween(0.0f);
}

void HostageBubble::ToggleBubble(bool visible) {
  if (engine::GameObject* bubble = SpeechBubble.Get()) bubble->SetActive(visible);
}

void HostageBubble::AnimateBubble(bool appearsIn) {
  // The callbacks hold a handle instead of a bare pointer, so a bubble destroyed in mid-tween is
  // skipped.
  const engine::Ref<HostageBubble> self(this);
  auto step = [self](float v) {
    if (HostageBubble* bubble = self.Get()) bubble->BubbleTween(v);
  };
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  if (appearsIn) {
    tweens.Value(&Object(), 0.0f, 1.0f, step, APPEAR_TIME)
        .SetDelay(APPEAR_DELAY)
        .SetEase(engine::EaseType::OutBack)
        .OnComplete([self] {
          if (HostageBubble* bubble = self.Get()) bubble->AnimateBubble(false);
        });
    return;
  }
  // Shrunk to nothing, the bubble object itself stays active.
  tweens.Value(&Object(), 1.0f, 0.0f, step, DISAPPEAR_TIME)
      .SetDelay(STAY_TIME)
      .SetEase(engine::EaseType::InBack)
      .OnComplete([self] {
        if (HostageBubble* bubble = self.Get()) bubble->ToggleBubble(true);
      });
}

void HostageBubble::BubbleTween(float value) {
  engine::GameObject* bubble = SpeechBubble.Get();
  if (!bubble) return;
  bubble->GetTransform().SetLocalScale({value, value, value});
  // The turn does not overshoot with the scale.
  const float t = std::clamp(value, 0.0f, 1.0f);
  // With the default 90 degrees, a value of 0.5 leaves 45; an overshoot to 1.1 is clamped and
  // leaves 0.
  bubble->GetTransform().SetLocalEulerAngles(StartingRotation * (1.0f - t));
}
