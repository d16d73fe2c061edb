/*
 * Plays the states of an animator controller on an object and its children. Each Advance enters
 * the default state if none was entered yet, moves the state's time on, fires the events it
 * passed, tries one transition and then poses the targets from whichever state is current by then.
 * Event hooks and enter behaviours run in the middle of that step and may change the state
 * themselves, so the code compares state names again after calling them. Parameter values persist
 * between steps and are read by the transition conditions.
 */
#include "engine/render/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMeshAnimation.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Held in the current engine context's table, so the router belongs to that context and not to the
// whole process.
struct EventRouting {
  Animator::EventHook router;
};
}  // namespace

Animator::EventHook& Animator::Router() {
  return EngineContext::Current().Table<EventRouting>().router;
}

void Animator::SetEventRouter(EventHook router) {
  Router() = std::move(router);
}

// Drops everything tied to the old controller, but keeps the enter behaviours, which are looked up
// by state name and so apply to the new one too. No state is entered here; that happens at the
// next Advance or Play.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  targets_.clear();
  state_.clear();
  entered_ = false;
  if (!controller_) return;
  for (const auto& p : controller_->parameters) values_[p.name] = p.defaultValue;
}

// A true result also means values_ holds the name, since SetController adds an entry for each
// parameter. The setters rely on this when they use the result of find without a check.
bool Animator::KnownParameter(std::string_view name, ParameterType type) const {
  const AnimatorParameter* p = controller_ ? controller_->Parameter(name) : nullptr;
  if (p && p->type == type) return true;
  Log::Warning("animator on \"" + Object().Name() + "\" has no parameter \"" + std::string(name) +
               "\" of that type");
  return false;
}

// The trigger stays set until a transition with a condition on it is taken, or until ResetTrigger.
void Animator::SetTrigger(std::string_view name) {
  if (KnownParameter(name, ParameterType::Trigger)) values_.find(name)->second = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (KnownParameter(name, ParameterType::Trigger)) values_.find(name)->second = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (KnownParameter(name, ParameterType::Bool)) values_.find(name)->second = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  auto it = values_.find(name);
  return it != values_.end() && it->second != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (KnownParameter(name, ParameterType::Int)) values_.find(name)->second = value;
}
int Animator::GetInteger(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

const AnimatorState* Animator::Current() const {
  return controller_ && !state_.empty() ? controller_->State(state_) : nullptr;
}

// Not wrapped for looping clips: 5 seconds into a clip of length 2 gives 2.5, halfway through the
// third pass.
float Animator::NormalizedTime() const {
  const AnimatorState* s = Current();
  return s ? time_ / s->clip.length : 0.0f;
}

void Animator::OnStateEnter(const std::string& state, std::function<void(Animator&)> behaviour) {
  enterBehaviours_[state].push_back(std::move(behaviour));
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!controller_ || !controller_->State(state)) {
    Log::Warning("animator on \"" + Object().Name() + "\" has no state \"" + std::string(state) + "\"");
    return;
  }
  Enter(std::string(state), normalizedTime);
  // Poses at once, so the object does not keep its previous pose until the next tick.
  if (IsActiveAndEnabled()) Pose();
}

// The controller must have the state, as the result of the lookup is used unchecked. Name, time
// and flags are all set before the behaviours run, so a behaviour sees the new state and may call
// Play itself.
void Animator::Enter(const std::string& state, float normalizedTime) {
  const AnimatorState* s = controller_->State(state);
  state_ = state;
  time_ = std::max(0.0f, normalizedTime) * s->clip.length;
  entered_ = true;
  justEntered_ = true;
  auto it = enterBehaviours_.find(state);
  if (it == enterBehaviours_.end()) return;
  auto behaviours = it->second;  // a behaviour may add others
  for (auto& b : behaviours) b(*this);
}

// The range includes from but not to, so an event on the border of two steps fires in the later
// one only. includeEnd closes the range for the end of a clip, where no later step would pick the
// event up.
void Animator::FireEvents(float from, float to, bool includeEnd) {
  const AnimatorState* s = Current();
  if (!s) return;
  const std::string state = state_;
  for (const AnimationEvent& e : s->clip.events) {
    if (e.time < from || e.time > to || (e.time == to && !includeEnd)) continue;
    if (onEvent) onEvent(*this, e);
    if (const EventHook& router = Router()) router(*this, e);
    if (state_ != state) return;  // an event changed the state
  }
}

void Animator::FireEventsBetween(float previous, float now) {
  const AnimatorState* s = Current();
  if (!s || s->clip.events.empty() || now <= previous) return;
  const float length = s->clip.length;
  if (!s->clip.loop) {
    if (previous < length) FireEvents(previous, std::min(now, length), now >= length);
    return;
  }
  if (now - previous >= length) {  // a whole loop or more in one step: each event once
    FireEvents(0.0f, length, true);
    return;
  }
  // Maps the step into one pass of the clip. With length 1 and a step from 1.9 to 2.2, from is 0.9
  // and to is 1.2, so the events from 0.9 to the end fire first, then those from 0 up to 0.2.
  const float from = std::fmod(previous, length), to = from + (now - previous);
  if (to < length) {
    FireEvents(from, to, false);
  } else {
    FireEvents(from, length, true);
    FireEvents(0.0f, to - length, false);
  }
}

bool Animator::Holds(const AnimatorTransition& t, float previousNormalized, float normalized) const {
  if (t.hasExitTime) {
    const AnimatorState* s = Current();
    bool reached;
    // A clip that does not loop satisfies its exit time from that point on, so the conditions may
    // come true later. A looping clip with an exit time of 1 or more satisfies it only in the step
    // that crosses it.
    if (!s->clip.loop || t.exitTime >= 1.0f) {
      reached = s->clip.loop ? previousNormalized < t.exitTime && normalized >= t.exitTime
                             : normalized >= t.exitTime;
    } else {
      // Once every loop.
      const float k = std::floor(normalized - t.exitTime);
      // k + exitTime is the latest crossing so far, and it counts if it came after the previous
      // time. With exit time 0.5, a step from 1.4 to 1.6 gives k = 1 and 1.5 > 1.4, so it is
      // reached; the next step, from 1.6 to 1.8, still gives 1.5 and is not. A negative k means
      // the first crossing lies ahead.
      reached = k >= 0.0f && k + t.exitTime > previousNormalized;
    }
    if (!reached) return false;
  }
  // All conditions must hold; with none, the exit time alone decides.
  for (const AnimatorCondition& c : t.conditions) {
    const int v = GetInteger(c.parameter);
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v != 0;
        break;
      case ConditionMode::IfNot:
        ok = v == 0;
        break;
      case ConditionMode::Equals:
        ok = v == c.value;
        break;
      case ConditionMode::NotEqual:
        ok = v != c.value;
        break;
      case ConditionMode::Greater:
        ok = v > c.value;
        break;
      case ConditionMode::Less:
        ok = v < c.value;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TakeTransition(float previousNormalized) {
  const float normalized = NormalizedTime();
  // Any-state transitions first, then the current state's, each in data order.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : controller_->transitions) {
      const bool any = t.from.empty();
      if (pass == 0 ? !any : (any || t.from != state_)) continue;
      // Without this, an any-state transition whose condition stays true would restart its own
      // target every step.
      if (any && t.to == state_) continue;
      if (!Holds(t, previousNormalized, normalized)) continue;
      // Only the triggers of the transition taken are used up. They are cleared before Enter, so a
      // trigger set by an enter behaviour survives for the next step.
      for (const AnimatorCondition& c : t.conditions)
        if (controller_->Parameter(c.parameter)->type == ParameterType::Trigger) values_[c.parameter] = 0;
      Enter(t.to, 0.0f);
      return true;
    }
  return false;
}

void Animator::Advance(float dt) {
  if (!controller_) return;
  if (!entered_) {
    if (controller_->defaultState.empty()) return;
    Enter(controller_->defaultState, 0.0f);
  }
  const AnimatorState* s = Current();
  if (!s) return;
  const float previous = time_;
  // A state just entered starts at its time, so events and exit times there count this step.
  const float previousNormalized =
      justEntered_ ? previous / s->clip.length - 1e-6f : previous / s->clip.length;
  // Cleared before events and transitions run, because an Enter during this step sets it again for
  // the next one.
  justEntered_ = false;
  // Time never runs backwards: a negative speed holds the clip where it is.
  time_ += std::max(0.0f, dt * speed * s->speed);
  FireEventsBetween(previous, time_);
  // If an event already changed the state, time_ belongs to the new state, so neither a transition
  // nor the clamp to the old clip's length applies.
  if (state_ == s->name && !TakeTransition(previousNormalized)) {
    if (!s->clip.loop) time_ = std::min(time_, s->clip.length);
  }
  Pose();
}

// Caches the object found for each path. A path that found nothing, or whose object is gone, is
// searched again on the next call, so a child added later is picked up.
GameObject* Animator::Target(const std::string& path) {
  auto it = targets_.find(path);
  if (it != targets_.end() && it->second) return it->second.Get();
  GameObject* found = path.empty() ? &Object() : Object().FindChild(path);
  targets_[path] = ObjectRef(found);
  return found;
}

void Animator::Pose() {
  const AnimatorState* s = Current();
  if (!s) return;
  const float length = s->clip.length;
  const float t = s->clip.loop ? std::fmod(time_, length) : std::min(time_, length);
  for (const AnimationCurve& curve : s->clip.curves) {
    GameObject* target = Target(curve.path);
    if (!target) continue;
    Transform& tr = target->GetTransform();
    const float v = curve.Evaluate(t);
    // Read afresh for each curve, since a curve writes one component and must keep what earlier
    // curves wrote to the others.
    Vec3 p = tr.LocalPosition(), sc = tr.LocalScale();
    switch (curve.property) {
      case AnimatedProperty::PositionX:
        tr.SetLocalPosition({v, p.y, p.z});
        break;
      case AnimatedProperty::PositionY:
        tr.SetLocalPosition({p.x, v, p.z});
        break;
      case AnimatedProperty::ScaleX:
        tr.SetLocalScale({v, sc.y, sc.z});
        break;
      case AnimatedProperty::ScaleY:
        tr.SetLocalScale({sc.x, v, sc.z});
        break;
      case AnimatedProperty::Rotation: {
        const Vec3 e = tr.LocalEulerAngles();
        tr.SetLocalEulerAngles({e.x, e.y, v});
        break;
      }
      case AnimatedProperty::Alpha:
        for (Renderer* r : target->GetComponents<Renderer>()) r->SetAlpha(v);
        break;
      case AnimatedProperty::Frame:
        for (SpriteMeshAnimation* a : target->GetComponents<SpriteMeshAnimation>())
          a->SetFrame(static_cast<int>(std::lround(v)));
        break;
    }
  }
}

void Animator::OnCreate() {
  // A controller set before creation takes precedence over the path. If loading fails there is no
  // controller, and Advance does nothing.
  if (!controller_ && !controllerPath.empty()) SetController(AnimatorController::Load(controllerPath));
}

void Animator::Tick() {
  Advance(Time::DeltaTime());
}

}  // namespace engine
