#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

// The small animations the rock boss and its parts share.
namespace BossTweens {

void SetAlpha(engine::GameObject& object, float alpha);
// From fully clear to opaque.
engine::TweenHandle FadeIn(engine::GameObject& object, float time);
// Clear to opaque and back, until stopped.
engine::TweenHandle Blink(engine::GameObject& object, float time);
// Opaque to clear and back, until stopped.
engine::TweenHandle Pulse(engine::GameObject& object, float time);
engine::TweenHandle FadeTo(engine::GameObject& object, float alpha, float time);
// Moves the world position, whatever the parent.
engine::TweenHandle MoveWorld(engine::GameObject& object, engine::Vec3 to, float time, engine::EaseType ease,
                              std::function<void()> onComplete = {});
void StopAll(engine::ObjectRef object);

}  // namespace BossTweens
