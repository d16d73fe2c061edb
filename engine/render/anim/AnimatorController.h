#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/render/anim/AnimationClip.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Int };
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  int defaultValue = 0;
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  int value = 0;
};

// From `from` (empty: any state) to `to` when every condition holds and, with an exit time, the state's
// normalised time passes it (each loop when it is below 1).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1.0f;
};

// States, parameters and transitions, as data:
//   {"default": "Idle",
//    "parameters": [{"name": "Die", "type": "trigger"}, {"name": "Mood", "type": "int", "default": 0}],
//    "states": [{"name": "Idle", "clip": {...} or "Anim/Idle", "speed": 1}],
//    "transitions": [{"from": "Idle" or "any", "to": "Dead", "exitTime": 0.5,
//                     "conditions": [{"parameter": "Die", "mode": "if"}]}]}
// Condition modes: "if", "ifNot" (bools and triggers), "equals", "notEqual", "greater", "less" (ints).
struct AnimatorController {
  std::string defaultState;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* State(std::string_view name) const;
  const AnimatorParameter* Parameter(std::string_view name) const;

  // Errors name `source`; a transition to an unknown state or on an unknown parameter is left out.
  static std::shared_ptr<const AnimatorController> FromJson(const OrderedJson& j, std::string_view source);
  // From the resource at `path`, read once and shared.
  static std::shared_ptr<const AnimatorController> Load(std::string_view path);
};

}  // namespace engine
