/*
 * Counts collected coins and animates the plank and the coin image for each one. An increment
 * enlarges both, tilts the image and restarts two short delays; once a delay has run out, each
 * tick eases that effect back to rest. Coins that arrive faster than the easing therefore build on
 * what is left of the earlier ones, up to the caps.
 */
#include "ui/hud/CoinsCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float SCALE_DELAY = 0.02f;
constexpr float ROTATION_DELAY = 0.05f;

engine::Transform* TransformOf(const engine::Ref<engine::RectTransform>& rect) {
  engine::RectTransform* r = rect.Get();
  return r ? &r->GetTransform() : nullptr;
}

void GrowUniform(engine::Transform* t, float factor, float cap) {
  if (!t) return;
  // Only x is read and then written to all three axes. With a factor of 1.08 and a cap of 1.2,
  // quick coins give 1.08, 1.17 and then 1.2. The inner max keeps the clamp's bounds in order when
  // the cap is below 1.
  const float s = std::clamp(t->LocalScale().x * factor, 1.0f, std::max(1.0f, cap));
  t->SetLocalScale({s, s, s});
}

void ShrinkToward(engine::Transform* t, engine::Vec3 base, float factor) {
  if (t) t->SetLocalScale(engine::Lerp(t->LocalScale(), base, std::clamp(factor, 0.0f, 1.0f)));
}

// Normalised lerp along the shorter way, as rotations blend in the interface.
engine::Quat BlendRotation(engine::Quat a, engine::Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negation are the same rotation, so a negative dot product means the
  // negated one is nearer.
  const float sign = dot < 0.0f ? -1.0f : 1.0f;
  engine::Quat q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t};
  return q.Normalized();
}

}  // namespace

void CoinsCounter::OnCreate() {
  // The counter's own scale and rotation serve as the rest pose for its parts.
  baseScale_ = GetTransform().LocalScale();
  baseRotation_ = GetTransform().LocalRotation();
  UpdateCounter();
}

void CoinsCounter::IncrementCounter() {
  Pulse();
  Tilt();
  ++counterValue_;
  UpdateCounter();
}

void CoinsCounter::Pulse() {
  GrowUniform(TransformOf(CounterPlank), plankScaleModifier, plankMaxScale);
  GrowUniform(TransformOf(CounterImage), imageScaleModifier, imageMaxScale);
  scaleDelay = SCALE_DELAY;
}

void CoinsCounter::Tilt() {
  if (engine::Transform* image = TransformOf(CounterImage)) {
    // With a gain of 12 and a limit of 30, quick coins tilt the image to 12, 24 and then 30
    // degrees.
    const float angle =
        std::clamp(image->LocalEulerAngles().z + angleGain, 0.0f, std::max(0.0f, plankMaxAngle));
    image->SetLocalRotation(engine::Quat::AxisAngle({0.0f, 0.0f, 1.0f}, angle));
  }
  rotationDelay = ROTATION_DELAY;
}

void CoinsCounter::UpdateCounter() {
  if (engine::Text* text = CounterText.Get()) text->SetText(std::to_string(counterValue_));
}

void CoinsCounter::Tick() {
  Retract(engine::Time::DeltaTime());
}

void CoinsCounter::Retract(float dt) {
  // The delays are tested before they are reduced, so at 0.016 s a frame a 0.02 s delay holds for
  // two ticks and shrinking begins on the third. Each tick then closes a share of the remaining
  // gap, 12.8% with a modifier of 8.
  if (scaleDelay < 0.0f) {
    ShrinkToward(TransformOf(CounterPlank), baseScale_, dt * plankScaleRetractModifier);
    ShrinkToward(TransformOf(CounterImage), baseScale_, dt * imageScaleRetractModifier);
  }
  if (rotationDelay < 0.0f)
    if (engine::Transform* image = TransformOf(CounterImage))
      image->SetLocalRotation(
          BlendRotation(image->LocalRotation(), baseRotation_, dt * plankRotationRetractModifier));
  scaleDelay -= dt;
  rotationDelay -= dt;
}
