/*
 * Plays the world intro's entrance with three separate tweens, each feeding a progress from 0 to 1
 * into its own step method. OnFirstFrame first derives the picture's path, which
 * GeneralAnimationStep reads, then starts the tweens and applies step 0 of each.
 */
#include "ui/intro/WorldBeginAnimation.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void WorldBeginAnimation::OnFirstFrame() {
  // The laid-out position is the destination. The start depends on the picture's size alone: 800
  // by 600 starts at (800, -600).
  if (const engine::RectTransform* picture = generalImage.Get()) {
    generalDestination = picture->anchoredPosition;
    const engine::UiRect area = picture->Rect();
    generalStartPosition = {area.width, -area.height};
  }
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  tweens
      .Value(
          &Object(), 0.0f, 1.0f, [this](float p) { GeneralAnimationStep(p); }, generalAnimationTime)
      .SetEase(engine::EaseType::OutSine);
  tweens
      .Value(
          &Object(), 0.0f, 1.0f, [this](float p) { LightAnimationStep(p); }, lightAnimationTime)
      .SetDelay(lightDelay)
      .SetEase(engine::EaseType::OutSine);
  tweens
      .Value(
          &Object(), 0.0f, 1.0f, [this](float p) { TextAnimationStep(p); }, textAnimationTime)
      .SetDelay(textAnimationDelay)
      .SetEase(engine::EaseType::OutSine);
  // The light and text tweens wait for their delays, so the starting look is applied directly
  // instead of showing the template's look until then.
  GeneralAnimationStep(0.0f);
  LightAnimationStep(0.0f);
  TextAnimationStep(0.0f);
}

void WorldBeginAnimation::GeneralAnimationStep(float percent) {
  engine::RectTransform* picture = generalImage.Get();
  if (!picture) return;
  const float t = std::clamp(percent, 0.0f, 1.0f);
  // Halfway, at 0.5, the picture is midway along its path and turned by -45 * 0.5 = -22.5 degrees.
  picture->anchoredPosition = generalStartPosition + (generalDestination - generalStartPosition) * t;
  picture->Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, START_ANGLE * (1.0f - percent)});
}

void WorldBeginAnimation::LightAnimationStep(float percent) {
  if (engine::Image* background = backgroundImage.Get())
    background->color = engine::Lerp(backgroundStartColor, backgroundEndColor, percent);
  if (engine::Image* grid = gridImage.Get())
    grid->color = engine::Lerp(gridStartColor, gridEndColor, percent);
}

void WorldBeginAnimation::TextAnimationStep(float percent) {
  for (const engine::Ref<engine::Text>& ref : texts)
    if (engine::Text* text = ref.Get()) text->color.a = percent;
}
