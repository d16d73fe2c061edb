/*
 * After a start delay, an endless routine squishes the target again and again. Each squish is two
 * tweens, the first starting the second when it completes, and both feed SquishingTween. That
 * offsets the scale captured on the first frame, not the current one, so repeats do not add up.
 */
#include "ui/widgets/UI_SquishingTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace {
engine::Transform* TransformOf(const engine::ObjectRef& ref) {
  engine::GameObject* object = ref.Get();
  return object ? &object->GetTransform() : nullptr;
}
}  // namespace

void UI_SquishingTransform::OnFirstFrame() {
  if (auto* target = TransformOf(targetTransform)) startingScale = target->LocalScale();
  StartRoutine(Loop());
}

engine::Routine UI_SquishingTransform::Loop() {
  co_await engine::WaitSeconds(squishingStartDelay);
  for (;;) {
    SquishSkinButton(true);
    // With the defaults, a squish starts about every 1.4 seconds: 0.4 of movement, then 1.0 of
    // rest.
    co_await engine::WaitSeconds(squishingTime + squishingIntersectionDelay);
  }
}

void UI_SquishingTransform::SquishSkinButton(bool squish) {
  auto& tweens = engine::TweenSystem::Of(GetScene());
  const float half = squishingTime / 2.0f;
  auto step = [this](float v) { SquishingTween(v); };
  if (squish)
    tweens.Value(&Object(), 0.0f, squishStrength, step, half).SetEase(squishEase).OnComplete([this] {
      SquishSkinButton(false);
    });
  else
    tweens.Value(&Object(), squishStrength, 0.0f, step, half).SetEase(squishEase);
}

void UI_SquishingTransform::SquishingTween(float value) {
  auto* target = TransformOf(targetTransform);
  if (!target) return;
  const float z = target->LocalScale().z;
  // A value of 0.2 on a scale of 1 gives 1.2 by 0.8.
  target->SetLocalScale({startingScale.x + value, startingScale.y - value, z});
}
