/*
 * Builds tweens and sequences for a scene and moves them forward once per AfterRoutines pass, free
 * tweens first and then sequences. The factory methods fill a state through MakeTween and hand it
 * to Add, which stores it in tweens_ and returns a handle holding a serial and an id instead of a
 * pointer. Such handles are resolved again through Find, FindTween and FindSequence. Stopping only
 * sets dead; Sweep erases after both loops, so callbacks may stop, add or chain tweens while the
 * pass is walking the vectors.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenTargets.h"

namespace engine {
namespace {

struct LiveTweenSystems {
  std::vector<TweenSystem*> systems;
};

// The list belongs to the current engine context, so Find sees only systems registered in that
// context.
std::vector<TweenSystem*>& LiveSystems() {
  return EngineContext::Current().Table<LiveTweenSystems>().systems;
}
// Starts at 1, so the 0 in a default handle matches no system, and a serial is not handed out
// again after its system is gone.
std::uint64_t& NextSerial() {
  static std::uint64_t serial = 1;
  return serial;
}

// A tiny generator of its own, so shakes do not draw from the game's seeded stream.
float ShakeNoise(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  // The upper 24 bits fit a float exactly and map to [-1, 1): 0 gives -1, 2^23 gives 0 and the
  // largest value lands just below 1.
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

}  // namespace

TweenSystem::TweenSystem() : serial_(NextSerial()++) {
  LiveSystems().push_back(this);
}

TweenSystem::~TweenSystem() {
  // Looks in the current context's list, so that context has to be the one the constructor
  // registered in; otherwise a dangling pointer stays for Find to read.
  std::erase(LiveSystems(), this);
}

TweenSystem& TweenSystem::Of(Scene& scene) {
  if (auto* system = scene.GetSystem<TweenSystem>()) return *system;
  return scene.AddSystem<TweenSystem>();
}

TweenSystem* TweenSystem::Find(std::uint64_t serial) {
  for (TweenSystem* s : LiveSystems())
    if (s->serial_ == serial) return s;
  return nullptr;
}

// Searches free tweens first, then sequence items, because a tween appended to a chain keeps its
// id. Unlike FindSequence, this also returns dead tweens until they are swept.
detail::TweenState* TweenSystem::FindTween(std::uint64_t id) const {
  for (auto& t : tweens_)
    if (t->id == id) return t.get();
  for (auto& s : sequences_)
    for (auto& item : s->items)
      if (item.tween && item.tween->id == id) return item.tween.get();
  return nullptr;
}

TweenSystem::SequenceState* TweenSystem::FindSequence(std::uint64_t id) const {
  for (auto& s : sequences_)
    if (s->id == id && !s->dead) return s.get();
  return nullptr;
}

std::unique_ptr<detail::TweenState> TweenSystem::MakeTween(GameObject* owner, int dims, const float* from,
                                                           const float* to, float time) {
  auto tween = std::make_unique<detail::TweenState>();
  // Tweens and sequences draw from one counter that starts at 1, which leaves 0 to mean an invalid
  // handle.
  tween->id = nextId_++;
  tween->owner = owner;
  // An empty owner reference alone cannot tell "never had an owner" from "owner destroyed"; this
  // flag keeps ownerless tweens running.
  tween->hasOwner = owner != nullptr;
  tween->dims = dims;
  // dims must be 1 to 4, the size of the state's arrays.
  std::copy(from, from + dims, tween->from);
  std::copy(to, to + dims, tween->to);
  tween->time = std::max(0.0f, time);
  return tween;
}

TweenHandle TweenSystem::Add(std::unique_ptr<detail::TweenState> tween) {
  // Built before the push because the id cannot be read through the pointer once it has been
  // moved.
  TweenHandle handle(serial_, tween->id);
  tween->Reset();
  tweens_.push_back(std::move(tween));
  return handle;
}

TweenHandle TweenSystem::Value(GameObject* owner, float from, float to, std::function<void(float)> onStep,
                               float time) {
  auto tween = MakeTween(owner, 1, &from, &to, time);
  // The state handles only float arrays, so each overload wraps its callback to rebuild the real
  // type from the first dims values. An empty callback is accepted.
  tween->step = [fn = std::move(onStep)](const float* v) {
    if (fn) fn(v[0]);
  };
  return Add(std::move(tween));
}

TweenHandle TweenSystem::Value(GameObject* owner, Vec2 from, Vec2 to, std::function<void(Vec2)> onStep,
                               float time) {
  const float a[2] = {from.x, from.y}, b[2] = {to.x, to.y};
  auto tween = MakeTween(owner, 2, a, b, time);
  tween->step = [fn = std::move(onStep)](const float* v) {
    if (fn) fn({v[0], v[1]});
  };
  return Add(std::move(tween));
}

TweenHandle TweenSystem::Value(GameObject* owner, Vec3 from, Vec3 to, std::function<void(Vec3)> onStep,
                               float time) {
  const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
  auto tween = MakeTween(owner, 3, a, b, time);
  tween->step = [fn = std::move(onStep)](const float* v) {
    if (fn) fn({v[0], v[1], v[2]});
  };
  return Add(std::move(tween));
}

TweenHandle TweenSystem::Value(GameObject* owner, Color from, Color to, std::function<void(Color)> onStep,
                               float time) {
  const float a[4] = {from.r, from.g, from.b, from.a}, b[4] = {to.r, to.g, to.b, to.a};
  auto tween = MakeTween(owner, 4, a, b, time);
  tween->step = [fn = std::move(onStep)](const float* v) {
    if (fn) fn({v[0], v[1], v[2], v[3]});
  };
  return Add(std::move(tween));
}

TweenHandle TweenSystem::ScaleTo(GameObject& object, Vec3 to, float time) {
  ObjectRef target = &object;
  return Value(
             &object, object.GetTransform().LocalScale(), to,
             [target](Vec3 v) {
               if (target) target->GetTransform().SetLocalScale(v);
             },
             time)
      .SetEase(EaseType::OutExpo);
}

TweenHandle TweenSystem::MoveTo(GameObject& object, Vec3 to, float time) {
  ObjectRef target = &object;
  auto handle = Value(
      &object, Vec3{}, to,
      [target](Vec3 v) {
        if (!target) return;
        // Looked up on each step instead of captured, so no component pointer is held between
        // frames.
        if (auto* p = target->GetComponent<IPositionTarget>()) {
          p->SetTweenPosition(v);
        } else {
          target->GetTransform().SetLocalPosition(v);
        }
      },
      time);
  // The lookup cannot return null, since Add has just stored the tween. This replaces the zero
  // start passed above with the position the object has when the tween begins.
  FindTween(handle.Id())->begin = [target](float* from) {
    if (!target) return;
    auto* p = target->GetComponent<IPositionTarget>();
    Vec3 start = p ? p->TweenPosition() : target->GetTransform().LocalPosition();
    from[0] = start.x, from[1] = start.y, from[2] = start.z;
  };
  return handle;
}

TweenHandle TweenSystem::RotateTo(GameObject& object, Vec3 eulerDegrees, float time) {
  ObjectRef target = &object;
  auto handle = Value(
      &object, Vec3{}, eulerDegrees,
      [target](Vec3 v) {
        if (target) target->GetTransform().SetLocalEulerAngles(v);
      },
      time);
  FindTween(handle.Id())->begin = [target, eulerDegrees](float* from) {
    if (!target) return;
    // Turn the short way round: the start is taken relative to the goal.
    Vec3 start = target->GetTransform().LocalEulerAngles();
    // For a start of 350 and a goal of 10 the difference is 20, so the axis runs from -10 to 10
    // instead of turning back through 340 degrees.
    from[0] = eulerDegrees.x - DeltaAngle(start.x, eulerDegrees.x);
    from[1] = eulerDegrees.y - DeltaAngle(start.y, eulerDegrees.y);
    from[2] = eulerDegrees.z - DeltaAngle(start.z, eulerDegrees.z);
  };
  return handle;
}

TweenHandle TweenSystem::FadeTo(GameObject& object, float alpha, float time) {
  ObjectRef target = &object;
  auto handle = Value(
      &object, 0.0f, alpha,
      [target](float v) {
        if (!target) return;
        if (auto* a = target->GetComponent<IAlphaTarget>()) a->SetTweenAlpha(v);
      },
      time);
  // Without an alpha target the start stays 0 and the steps do nothing, but the tween still runs
  // its time.
  FindTween(handle.Id())->begin = [target](float* from) {
    if (!target) return;
    if (auto* a = target->GetComponent<IAlphaTarget>()) from[0] = a->TweenAlpha();
  };
  return handle;
}

TweenHandle TweenSystem::ShakeRotation(GameObject& object, Vec3 amount, float time) {
  ObjectRef target = &object;
  auto handle = Value(
      &object, Vec3{}, Vec3{},
      [target](Vec3 v) {
        if (target) target->GetTransform().SetLocalEulerAngles(v);
      },
      time);
  detail::TweenState* state = FindTween(handle.Id());
  // Shared because begin writes the start angles and sample reads them later from a separate
  // function object.
  auto start = std::make_shared<Vec3>();
  // Seeded from the id, so shakes created together turn differently. The odd multiplier keeps ids
  // with different low 32 bits distinct.
  auto noise = std::make_shared<std::uint32_t>(static_cast<std::uint32_t>(state->id * 2654435761u));
  state->begin = [target, start](float*) {
    if (target) *start = target->GetTransform().LocalEulerAngles();
  };
  state->sample = [start, noise, amount](float t, float* out) {
    // The swing shrinks linearly: with an amount of 10, a quarter of the way in leaves at most 7.5
    // degrees either way.
    const float left = 1.0f - t;
    out[0] = start->x + amount.x * left * ShakeNoise(*noise);
    out[1] = start->y + amount.y * left * ShakeNoise(*noise);
    out[2] = start->z + amount.z * left * ShakeNoise(*noise);
    // Pins the last value to the start angles, also for a t past 1, where left would be negative.
    if (t >= 1.0f) out[0] = start->x, out[1] = start->y, out[2] = start->z;
  };
  return handle;
}

// A new sequence is already playing. If it has no owner and is still empty when the sequence loop
// next reaches it, it completes and is removed, so append to it right away.
SequenceHandle TweenSystem::Sequence(GameObject* owner) {
  auto sequence = std::make_unique<SequenceState>();
  sequence->id = nextId_++;
  sequence->owner = owner;
  sequence->hasOwner = owner != nullptr;
  SequenceHandle handle(serial_, sequence->id);
  sequences_.push_back(std::move(sequence));
  return handle;
}

void TweenSystem::StopAll(GameObject& object) {
  const ObjectRef ref = &object;
  for (auto& t : tweens_)
    if (t->hasOwner && t->owner == ref) t->dead = true;
  for (auto& s : sequences_)
    if (s->hasOwner && s->owner == ref) s->dead = true;
}

// Counts free tweens only, not sequences or the tweens inside them.
std::size_t TweenSystem::CountOn(const GameObject& object) const {
  const ObjectRef ref = &object;
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [&](auto& t) { return !t->dead && t->hasOwner && t->owner == ref; }));
}

std::size_t TweenSystem::Count() const {
  // A tween whose owner has gone may not be marked dead until the next pass, so both conditions
  // are tested.
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead && !t->OwnerGone(); }));
}

// Plays items until one needs more time. Callbacks in a row all run in one frame, while a tween
// that ends holds the following item back to the next frame. For callback, A, callback, B: the
// first callback and A's first step share a frame, and the second callback and B's first step
// share a later one. When the last item is a tween, completion comes in the frame it ends.
bool TweenSystem::AdvanceSequence(SequenceState& sequence) {
  while (sequence.index < sequence.items.size()) {
    // Tested on each round because the callback just run may have stopped this sequence.
    if (sequence.dead) return true;
    SequenceItem& item = sequence.items[sequence.index];
    if (item.callback) {
      // Advanced before the call, so an index changed by the callback is not bumped afterwards.
      ++sequence.index;
      auto callback = item.callback;  // the callback may append to this sequence
      callback();
      continue;
    }
    // Refers to the heap state, not the item, so it stays valid if a tween callback makes items
    // grow.
    detail::TweenState& tween = *item.tween;
    // A tween whose owner has gone is skipped without its completion, and the chain goes on.
    if (tween.OwnerGone()) {
      ++sequence.index;
      continue;
    }
    if (!tween.Advance(tween.FrameDelta())) return false;
    ++sequence.index;
    // The next item starts on the next frame.
    if (sequence.index < sequence.items.size()) return false;
  }
  if (sequence.dead) return true;
  // Cleared before the completion runs, so a completion that sets playing again is not overruled.
  sequence.playing = false;
  if (sequence.complete) sequence.complete();
  return true;
}

void TweenSystem::AfterRoutines() {
  // Tweens added by callbacks during this pass start next frame.
  const std::size_t count = tweens_.size();
  // The second bound covers callbacks that shrink the vector, as moving a tween into a chain does.
  for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
    detail::TweenState& tween = *tweens_[i];
    if (tween.dead) continue;
    if (tween.OwnerGone()) {
      tween.dead = true;
      continue;
    }
    tween.Advance(tween.FrameDelta());
  }
  // Counted after the tween loop: sequences created by tween callbacks already run in this pass,
  // those created by sequence callbacks wait for the next.
  const std::size_t sequenceCount = sequences_.size();
  for (std::size_t i = 0; i < sequenceCount; ++i) {
    SequenceState& sequence = *sequences_[i];
    if (sequence.dead || !sequence.playing) continue;
    if (sequence.hasOwner && !sequence.owner) {
      sequence.dead = true;
      continue;
    }
    // An owned sequence stays after it ends so it can be rewound and played again.
    if (AdvanceSequence(sequence) && !sequence.hasOwner) sequence.dead = true;
  }
  Sweep();
}

// Only marks: the object may go while a tween callback is running; the sweep follows the pass.
void TweenSystem::OnObjectDestroying(GameObject& object) {
  StopAll(object);
}

void TweenSystem::Sweep() {
  std::erase_if(tweens_, [](auto& t) { return t->dead; });
  // The owner test is needed here because the pass skips paused sequences before it looks at their
  // owner.
  std::erase_if(sequences_, [](auto& s) { return s->dead || (s->hasOwner && !s->owner); });
}

}  // namespace engine
