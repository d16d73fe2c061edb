/*
 * Advances single tweens frame by frame and provides the handles through which callers configure
 * tweens and sequences. A handle holds ids, not pointers, and looks its target up in the
 * TweenSystem on each call, so a handle whose target is gone does nothing. Stopping only sets a
 * dead flag on the state. A tween appended to a sequence moves out of the system's own list into
 * the sequence, which then owns it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace detail {

// Leaves the dead flag alone; Rewind clears that itself before calling this.
void TweenState::Reset() {
  delayLeft = delay;
  elapsed = 0.0f;
  runsDone = 0;
  began = false;
}

float TweenState::FrameDelta() const {
  return realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

void TweenState::Emit(const float* value) {
  if (step) step(value);
}

// Moves the tween on by dt and returns true once it is finished or stopped. One call completes at
// most one run, however large dt is.
bool TweenState::Advance(float dt) {
  if (dead) return true;
  if (delayLeft > 0.0f) {
    delayLeft -= dt;
    if (delayLeft > 0.0f) return false;
    // Time beyond the delay goes to the run: with 0.1 left and dt 0.25, the run starts with 0.15.
    dt = -delayLeft;
    delayLeft = 0.0f;
  }
  if (!began) {
    began = true;
    // Runs once, after the delay and before the first value is computed, so what it leaves in from
    // is what the tween starts at.
    if (begin) begin(from);
  }
  elapsed += dt;
  // A tween without duration counts as complete at once, which also avoids dividing by zero.
  const float fraction = time <= 0.0f ? 1.0f : std::min(elapsed / time, 1.0f);
  // Unless the loop type is Restart, runs 0, 2, 4 go forward and runs 1, 3, 5 go back.
  const bool forward = loopType == LoopType::Restart || runsDone % 2 == 0;
  float value[4];
  if (fraction >= 1.0f) {
    if (sample) {
      sample(1.0f, value);
    } else {
      // The end value is copied, not computed, so it is exact: to after a forward run, from after
      // a run back.
      std::copy(forward ? to : from, (forward ? to : from) + 4, value);
    }
    Emit(value);
    // The step callback may have stopped the tween; it then ends without calling complete.
    if (dead) return true;
    ++runsDone;
    if (loops == INFINITE_LOOPS || runsDone < loops) {
      // The surplus carries into the next run, so loops do not drift: a 1-second run ending at 1.2
      // starts the next at 0.2.
      elapsed = time > 0.0f ? elapsed - time : 0.0f;
      return false;
    }
    // Set before the callback, which therefore already sees the tween as not playing.
    dead = true;
    if (complete) complete();
    return true;
  }
  if (sample) {
    sample(fraction, value);
  } else {
    // A ping-pong run back plays the curve in reverse.
    const float k = Easing::Evaluate(ease, forward ? fraction : 1.0f - fraction);
    // Only the first dims components are filled, so step must not read past them. A k above 1
    // overshoots: from 10 to 20 with k = 1.1 gives 21.
    for (int i = 0; i < dims; ++i) value[i] = from[i] + (to[i] - from[i]) * k;
  }
  Emit(value);
  return dead;
}

}  // namespace detail

// Null when the system or the tween no longer exists. Callers fetch it anew each time instead of
// keeping the pointer.
detail::TweenState* TweenHandle::State() const {
  TweenSystem* system = TweenSystem::Find(system_);
  return system ? system->FindTween(id_) : nullptr;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Ignored once the tween has begun. Both fields are set because Reset restores delayLeft from
  // delay.
  if (auto* s = State(); s && !s->began) s->delay = s->delayLeft = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::SetEase(EaseType ease) {
  if (auto* s = State()) s->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetEase(int easeNumber) {
  return SetEase(Easing::FromNumber(easeNumber));
}
TweenHandle& TweenHandle::SetRealTime(bool ignoreTimeScale) {
  if (auto* s = State()) s->realTime = ignoreTimeScale;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto* s = State()) {
    // A negative count means endless, and 0 is raised to 1, since a tween runs at least once.
    s->loops = count < 0 ? INFINITE_LOOPS : std::max(1, count);
    s->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* s = State()) s->complete = std::move(callback);
  return *this;
}
void TweenHandle::Stop() {
  // The value stays where the last step left it, and complete is not called.
  if (auto* s = State()) s->dead = true;
}
bool TweenHandle::IsPlaying() const {
  auto* s = State();
  return s && !s->dead && !s->OwnerGone();
}

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
  TweenSystem* system = TweenSystem::Find(system_);
  if (!system || tween.system_ != system_) return *this;
  auto* sequence = system->FindSequence(id_);
  if (!sequence) return *this;
  for (auto it = system->tweens_.begin(); it != system->tweens_.end(); ++it) {
    // Only a tween of the same system that has neither begun nor died can be taken; otherwise the
    // sequence stays unchanged.
    if ((*it)->id != tween.id_ || (*it)->began || (*it)->dead) continue;
    sequence->items.push_back({std::move(*it), nullptr});
    // Moving the pointer out left an empty slot, which must go. Erasing invalidates the iterator,
    // hence the break.
    system->tweens_.erase(it);
    break;
  }
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  TweenSystem* system = TweenSystem::Find(system_);
  if (auto* sequence = system ? system->FindSequence(id_) : nullptr)
    sequence->items.push_back({nullptr, std::move(callback)});
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  TweenSystem* system = TweenSystem::Find(system_);
  auto* sequence = system ? system->FindSequence(id_) : nullptr;
  if (!sequence) return *this;
  const float none = 0.0f;
  // A pause is a tween from 0 to 0 without a step callback, so it is timed and rewound like the
  // other items.
  auto wait = system->MakeTween(nullptr, 1, &none, &none, std::max(0.0f, seconds));
  wait->ease = EaseType::Linear;
  sequence->items.push_back({std::move(wait), nullptr});
  return *this;
}

SequenceHandle& SequenceHandle::OnComplete(std::function<void()> callback) {
  TweenSystem* system = TweenSystem::Find(system_);
  if (auto* sequence = system ? system->FindSequence(id_) : nullptr) sequence->complete = std::move(callback);
  return *this;
}

void SequenceHandle::Kill() {
  TweenSystem* system = TweenSystem::Find(system_);
  if (auto* sequence = system ? system->FindSequence(id_) : nullptr) sequence->dead = true;
}

void SequenceHandle::Rewind() {
  TweenSystem* system = TweenSystem::Find(system_);
  auto* sequence = system ? system->FindSequence(id_) : nullptr;
  if (!sequence) return;
  // Latest first, so the earliest item's start value is the one left standing.
  for (auto it = sequence->items.rbegin(); it != sequence->items.rend(); ++it) {
    auto& tween = it->tween;
    if (!tween) continue;
    // A tween that never began has changed nothing, so there is no value to put back.
    if (tween->began && tween->step) {
      float start[4];
      if (tween->sample) {
        // A sampled tween takes its values from the function rather than from, so its value at
        // fraction 1 is used as the resting one.
        tween->sample(1.0f, start);
      } else {
        std::copy(tween->from, tween->from + 4, start);
      }
      tween->step(start);
    }
    tween->dead = false;
    tween->Reset();
  }
  sequence->index = 0;
  // Rewinding also pauses; Play must be called to run the items again.
  sequence->playing = false;
}

void SequenceHandle::Play() {
  TweenSystem* system = TweenSystem::Find(system_);
  if (auto* sequence = system ? system->FindSequence(id_) : nullptr) sequence->playing = true;
}

bool SequenceHandle::IsPlaying() const {
  TweenSystem* system = TweenSystem::Find(system_);
  auto* sequence = system ? system->FindSequence(id_) : nullptr;
  // False as well once the last item is done, or when the sequence had an owner that no longer
  // exists.
  return sequence && sequence->playing && !sequence->dead && sequence->index < sequence->items.size() &&
         !(sequence->hasOwner && !sequence->owner);
}

}  // namespace engine
