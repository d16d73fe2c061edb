/*
 * Turns JSON into animation clips and samples their curves. FromJson repairs or drops bad entries
 * as it reads, and sorts keys and events by time, an order that Evaluate's binary search and the
 * animator's event playback rely on. Only a clip that is not an object yields no result.
 */
#include "engine/render/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::optional<AnimatedProperty> ParseProperty(const std::string& name) {
  static const std::map<std::string, AnimatedProperty> NAMES = {
      {"positionX", AnimatedProperty::PositionX}, {"positionY", AnimatedProperty::PositionY},
      {"rotation", AnimatedProperty::Rotation},   {"scaleX", AnimatedProperty::ScaleX},
      {"scaleY", AnimatedProperty::ScaleY},       {"alpha", AnimatedProperty::Alpha},
      {"frame", AnimatedProperty::Frame}};
  auto it = NAMES.find(name);
  if (it == NAMES.end()) return std::nullopt;
  return it->second;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().first) return keys.front().second;
  if (time >= keys.back().first) return keys.back().second;
  // The two returns above keep time strictly inside the key range, so next is neither begin nor
  // end and next - 1 is valid. With keys (0, 0), (0.5, 30), (1, 0) and time 0.25, next is the key
  // at 0.5 and the result is 30 * 0.25 / 0.5 = 15. Where two inner keys share a time, the later
  // one applies from that moment, which gives a jump.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const std::pair<float, float>& k) { return t < k.first; });
  auto prev = next - 1;
  if (property == AnimatedProperty::Frame) return prev->second;
  const float span = next->first - prev->first;
  return span <= 0.0f ? next->second
                      : prev->second + (next->second - prev->second) * (time - prev->first) / span;
}

std::optional<AnimationClip> AnimationClip::FromJson(const OrderedJson& j, std::string_view source) {
  const std::string where(source);
  if (!j.is_object()) {
    Log::Error("animation clip in \"" + where + "\" is not an object");
    return std::nullopt;
  }
  AnimationClip clip;
  clip.name = j.value("name", std::string());
  clip.length = j.value("length", 1.0f);
  clip.loop = j.value("loop", true);
  // The length must stay above zero because the animator divides by it and takes remainders with
  // it. The clip is kept, with one second instead.
  if (!(clip.length > 0.0f)) {
    Log::Error("animation clip \"" + clip.name + "\" in \"" + where + "\" has no length");
    clip.length = 1.0f;
  }
  for (const auto& c : j.value("curves", OrderedJson::array())) {
    auto property = ParseProperty(c.value("property", std::string()));
    if (!property) {
      Log::Error("animation clip \"" + clip.name + "\" in \"" + where + "\" has an unknown property \"" +
                 c.value("property", std::string()) + "\"");
      continue;
    }
    AnimationCurve curve;
    curve.path = c.value("path", std::string());
    curve.property = *property;
    for (const auto& k : c.value("keys", OrderedJson::array()))
      if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
        curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
    // Stable, so keys with equal times keep their data order and the last of them wins in
    // Evaluate.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A curve without usable keys would evaluate to 0 and force its property there, so it is
    // dropped.
    if (!curve.keys.empty()) clip.curves.push_back(std::move(curve));
  }
  for (const auto& e : j.value("events", OrderedJson::array())) {
    if (!e.is_object() || !e.contains("function")) continue;
    AnimationEvent ev;
    // An event past the end is moved onto it and can still fire: time 1.4 in a clip of length 1
    // becomes 1.
    ev.time = std::clamp(e.value("time", 0.0f), 0.0f, clip.length);
    ev.function = e.value("function", std::string());
    ev.stringParameter = e.value("string", std::string());
    ev.floatParameter = e.value("float", 0.0f);
    ev.intParameter = e.value("int", 0);
    clip.events.push_back(std::move(ev));
  }
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return clip;
}

}  // namespace engine
