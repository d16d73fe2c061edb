/*
 * Builds its animations from value tweens whose callbacks write a sprite's alpha or a world
 * position. FadeIn, Blink and Pulse all go through FadeTo and differ only in starting alpha,
 * target and looping. MoveWorld stands apart and can report its completion, which the boss parts
 * use to chain their steps.
 */
#include "gameplay/bosses/BossTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace BossTweens {

namespace {
engine::TweenSystem& Tweens(engine::GameObject& object) {
  return engine::TweenSystem::Of(object.GetScene());
}
float Alpha(engine::GameObject& object) {
  const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
  // Without a sprite the fade starts from 1, and SetAlpha then writes nothing.
  return sprite ? sprite->color.a : 1.0f;
}
}  // namespace

void SetAlpha(engine::GameObject& object, float alpha) {
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
}

engine::TweenHandle FadeIn(engine::GameObject& object, float time) {
  // Needed before FadeTo, which takes the current alpha as its start.
  SetAlpha(object, 0.0f);
  return FadeTo(object, 1.0f, time);
}

engine::TweenHandle Blink(engine::GameObject& object, float time) {
  return FadeIn(object, time).SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong);
}

engine::TweenHandle Pulse(engine::GameObject& object, float time) {
  // Starts at the current alpha, so a sprite at 0.5 pulses between 0.5 and 0.
  return FadeTo(object, 0.0f, time).SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong);
}

// Sprites are no alpha target of the tween library, so the fade writes their tint itself.
engine::TweenHandle FadeTo(engine::GameObject& object, float alpha, float time) {
  // The callback holds a handle instead of the reference and checks it at each step before
  // writing.
  const engine::ObjectRef faded(&object);
  return Tweens(object).Value(
      &object, Alpha(object), alpha,
      [faded](float a) {
        if (faded) SetAlpha(*faded, a);
      },
      time);
}

engine::TweenHandle MoveWorld(engine::GameObject& object, engine::Vec3 to, float time, engine::EaseType ease,
                              std::function<void()> onComplete) {
  const engine::ObjectRef moved(&object);
  // The start is read here, so the object must be in place before the call.
  engine::TweenHandle tween = Tweens(object).Value(
      &object, object.GetTransform().Position(), to,
      [moved](engine::Vec3 p) {
        if (moved) moved->GetTransform().SetPosition(p);
      },
      time);
  tween.SetEase(ease);
  if (onComplete) tween.OnComplete(std::move(onComplete));
  return tween;
}

void StopAll(engine::ObjectRef object) {
  if (object) Tweens(*object).StopAll(*object);
}

}  // namespace BossTweens
