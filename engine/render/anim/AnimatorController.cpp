/*
 * Builds animator controllers from JSON and shares those loaded by path. Load looks in the cache,
 * then reads and parses the resource and hands it to FromJson, which fills parameters and states
 * before it checks transitions against them. Transitions that do not resolve are logged and
 * dropped, so the animator can use the state and parameter lookups of the remaining ones without
 * null checks.
 */
#include "engine/render/anim/AnimatorController.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::optional<OrderedJson> ReadResourceJson(std::string_view path) {
  auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error("animation data \"" + std::string(path) + "\" not found");
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // check catches.
  OrderedJson j = OrderedJson::parse(*text, nullptr, false);
  if (j.is_discarded()) {
    Log::Error("animation data \"" + std::string(path) + "\" is not valid JSON");
    return std::nullopt;
  }
  return j;
}

std::optional<ConditionMode> ParseMode(const std::string& s) {
  static const std::map<std::string, ConditionMode> MODES = {
      {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
      {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual},
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less}};
  auto it = MODES.find(s);
  if (it == MODES.end()) return std::nullopt;
  return it->second;
}

// A string is the path of a resource holding the clip, and errors inside it then name that path;
// anything else is read as an inline clip.
std::optional<AnimationClip> ReadClip(const OrderedJson& j, std::string_view source) {
  if (j.is_string()) {
    const std::string path = j.get<std::string>();
    auto file = ReadResourceJson(path);
    return file ? AnimationClip::FromJson(*file, path) : std::nullopt;
  }
  return AnimationClip::FromJson(j, source);
}

}  // namespace

// The result points into the states vector, so it is valid only while the controller lives and the
// vector is unchanged. Among equal names the first wins.
const AnimatorState* AnimatorController::State(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::Parameter(std::string_view name) const {
  for (const auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const OrderedJson& j,
                                                                       std::string_view source) {
  const std::string where(source);
  if (!j.is_object()) {
    Log::Error("animator data \"" + where + "\" is not an object");
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  for (const auto& p : j.value("parameters", OrderedJson::array())) {
    AnimatorParameter param;
    param.name = p.value("name", std::string());
    const std::string type = p.value("type", std::string("trigger"));
    // Any other type name, like a missing one, makes a trigger.
    param.type = type == "bool"  ? ParameterType::Bool
                 : type == "int" ? ParameterType::Int
                                 : ParameterType::Trigger;
    // Values are stored as integers, so a default of true becomes 1 and false becomes 0.
    param.defaultValue =
        p.contains("default") && p["default"].is_boolean() ? p["default"].get<bool>() : p.value("default", 0);
    c->parameters.push_back(param);
  }
  for (const auto& s : j.value("states", OrderedJson::array())) {
    AnimatorState state;
    state.name = s.value("name", std::string());
    state.speed = s.value("speed", 1.0f);
    // If the clip cannot be read, the state stays with an empty clip of length 1, and transitions
    // to it remain valid.
    if (s.contains("clip"))
      if (auto clip = ReadClip(s["clip"], where)) state.clip = std::move(*clip);
    c->states.push_back(std::move(state));
  }
  c->defaultState = j.value("default", c->states.empty() ? std::string() : c->states.front().name);
  for (const auto& t : j.value("transitions", OrderedJson::array())) {
    AnimatorTransition tr;
    tr.from = t.value("from", std::string("any"));
    // An empty name is how the animator recognises an any-state transition. A missing "from" means
    // the same.
    if (tr.from == "any") tr.from.clear();
    tr.to = t.value("to", std::string());
    // The presence of the key turns the exit time on, so an exit time of 0 counts as well.
    tr.hasExitTime = t.contains("exitTime");
    tr.exitTime = t.value("exitTime", 1.0f);
    bool valid = c->State(tr.to) && (tr.from.empty() || c->State(tr.from));
    for (const auto& cond : t.value("conditions", OrderedJson::array())) {
      AnimatorCondition ac;
      ac.parameter = cond.value("parameter", std::string());
      auto mode = ParseMode(cond.value("mode", std::string("if")));
      ac.value = cond.value("value", 0);
      // One bad condition rejects the whole transition; dropping just the condition would let the
      // transition fire more easily than its data says.
      if (!mode || !c->Parameter(ac.parameter)) {
        valid = false;
        break;
      }
      ac.mode = *mode;
      tr.conditions.push_back(ac);
    }
    if (!valid) {
      Log::Error("animator data \"" + where + "\": transition \"" + t.value("from", std::string("any")) +
                 "\" -> \"" + tr.to + "\" names an unknown state, parameter or condition");
      continue;
    }
    c->transitions.push_back(std::move(tr));
  }
  if (!c->defaultState.empty() && !c->State(c->defaultState)) {
    Log::Error("animator data \"" + where + "\": unknown default state \"" + c->defaultState + "\"");
    // With no default, the animator stays idle until Play enters a state.
    c->defaultState.clear();
  }
  return c;
}

namespace {
// Kept per engine context. The shared pointers keep each loaded controller alive for as long as
// the cache exists, even when no animator uses it.
struct ControllerCache {
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  auto& cache = EngineContext::Current().Table<ControllerCache>().controllers;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  auto j = ReadResourceJson(path);
  auto controller = j ? FromJson(*j, path) : nullptr;
  // Only successes are stored, so a path that failed is read again on the next call.
  if (controller) cache.emplace(std::string(path), controller);
  return controller;
}

}  // namespace engine
