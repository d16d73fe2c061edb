#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

// Runs an animator controller on this object and its children: advances the current state's clip, fires
// its events, takes transitions and poses the animated objects each frame. Disabled, it poses nothing.
class Animator : public Component {
 public:
  std::string controllerPath;  // resource path, loaded at creation when no controller was set
  float speed = 1.0f;

  using EventHook = std::function<void(Animator&, const AnimationEvent&)>;
  EventHook onEvent;  // this animator's events
  // Every animator's events (the registry routes them to operations by name).
  static void SetEventRouter(EventHook router);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  void SetTrigger(std::string_view name);
  void SetTriggerByName(std::string name) { SetTrigger(name); }  // for bound events
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Enters the state at once (its enter behaviours run), at a normalised time.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  const std::string& CurrentStateName() const { return state_; }
  bool IsInState(std::string_view state) const { return state_ == state; }
  float NormalizedTime() const;

  // A state-enter behaviour: called each time the state is entered.
  void OnStateEnter(const std::string& state, std::function<void(Animator&)> behaviour);

  // One step of `dt` seconds (the frame's scaled time when ticking).
  void Advance(float dt);

  void OnCreate() override;
  void Tick() override;

 private:
  const AnimatorState* Current() const;
  void Enter(const std::string& state, float normalizedTime);
  void FireEvents(float from, float to, bool includeEnd);
  void FireEventsBetween(float previous, float now);
  bool Holds(const AnimatorTransition& t, float previousNormalized, float normalized) const;
  bool TakeTransition(float previousNormalized);
  void Pose();
  GameObject* Target(const std::string& path);
  bool KnownParameter(std::string_view name, ParameterType type) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, int, std::less<>> values_;
  std::map<std::string, std::vector<std::function<void(Animator&)>>, std::less<>> enterBehaviours_;
  std::map<std::string, ObjectRef, std::less<>> targets_;
  std::string state_;
  float time_ = 0.0f;  // seconds in the state, growing across loops
  bool entered_ = false;
  bool justEntered_ = false;
  static EventHook& Router();
};

}  // namespace engine
