#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"

namespace engine {

enum class AnimatedProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, Alpha, Frame };

// Keyframes of one property of the object at `path` (a child path from the animator's object, "" itself).
struct AnimationCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<std::pair<float, float>> keys;  // (time, value), sorted by time

  // Linear between keys, held before the first and after the last; a frame index is held from its key to
  // the next (a frame halfway between two is neither).
  float Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string function;  // the operation the event calls, by name
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

// A clip of keyframed local positions, rotations (z degrees), scales and alphas, with timed events.
//   {"name": "Idle", "length": 1, "loop": true,
//    "curves": [{"path": "Arm/Hand", "property": "rotation", "keys": [[0, 0], [0.5, 30], [1, 0]]}],
//    "events": [{"time": 0.5, "function": "Step", "string": "", "float": 0, "int": 0}]}
// Properties: "positionX", "positionY", "rotation", "scaleX", "scaleY", "alpha", "frame" (the index into the
// object's sprite-mesh animation).
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = true;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time

  // Errors name `source` and are logged; a bad curve or event is left out.
  static std::optional<AnimationClip> FromJson(const OrderedJson& j, std::string_view source);
};

}  // namespace engine
