/*
 * Reads lists of event calls from template JSON and runs them when an event is raised. Reading
 * takes two passes: the first checks each entry against the component registry and keeps the ones
 * that pass, the second defers the lookup of objects and components until the template's tree
 * exists. Until that lookup runs, a call has its operation but no target. A bad entry is logged
 * with its place in the JSON and dropped without failing the rest of the list.
 */
#include "engine/data/Event.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A fixed argument wins over the payload. An object argument is read through its reference on each
// call, so no raw pointer is kept from load time.
void PersistentCall::Invoke(const OperationArg& payload) const {
  Component* c = target.Get();
  if (!c || !operation) return;
  OperationArg arg = payload;
  if (hasArgument) arg = argumentIsObject ? OperationArg(objectArgument.Get()) : argument;
  if (!operation->call(*c, arg))
    Log::Error("event call \"" + typeName + "." + operation->name + "\" on \"" + c->Object().Name() +
               "\" needs " + ArgKindName(operation->parameter) + " argument");
}

namespace event_detail {
namespace {

// A fixed argument by its JSON kind; {"object": "path"} is an object of the template.
bool ReadArgument(const OrderedJson& j, PersistentCall& call) {
  // The order of the tests matters. 3 becomes an int, while 1.5 and 3000000000 fall through to
  // float. An object with an "object" key is tested before Vec2, because ReadVec2 accepts a JSON
  // object even when x and y are absent.
  if (j.is_boolean()) {
    call.argument = j.get<bool>();
  } else if (j.is_number_integer() && json_detail::IntegerFits<int>(j)) {
    call.argument = j.get<int>();
  } else if (j.is_number()) {
    call.argument = j.get<float>();
  } else if (j.is_string()) {
    call.argument = j.get<std::string>();
  } else if (j.is_object() && j.contains("object")) {
    call.argumentIsObject = true;
    // A typed null gives the argument its object kind for the ArgFits check in ReadCall; the real
    // object comes from objectArgument.
    call.argument = static_cast<GameObject*>(nullptr);
  } else {
    Vec2 v;
    if (!ReadVec2(j, v)) return false;
    call.argument = v;
  }
  call.hasArgument = true;
  return true;
}

const char* const CALL_KEYS[] = {"target", "type", "op", "arg"};

bool ReadCall(const OrderedJson& j, PersistentCall& call, const ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("an event call is an object");
    return false;
  }
  // An unknown key is reported but does not drop the call.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(std::begin(CALL_KEYS), std::end(CALL_KEYS), it.key()) == std::end(CALL_KEYS))
      ctx.At(it.key()).Error("unknown key \"" + it.key() + "\" in an event call");
  auto text = [&](const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  const std::string target = text("target");
  call.typeName = text("type");
  const std::string op = text("op");
  if (target.empty() || call.typeName.empty() || op.empty()) {
    ctx.Error("an event call needs \"target\", \"type\" and \"op\"");
    return false;
  }
  const TypeDescription* type = ComponentRegistry::Instance().Find(call.typeName);
  if (!type) {
    ctx.At("type").Error("unknown component type \"" + call.typeName + "\"");
    return false;
  }
  call.operation = type->SharedOperation(op);
  if (!call.operation) {
    ctx.At("op").Error("unknown operation \"" + op + "\" of \"" + call.typeName + "\"");
    return false;
  }
  if (auto arg = j.find("arg"); arg != j.end()) {
    // An operation without a parameter rejects any "arg", whatever ArgFits says of it.
    if (!ReadArgument(*arg, call) || !ArgFits(call.operation->parameter, call.argument) ||
        call.operation->parameter == ArgKind::None) {
      ctx.At("arg").Error("argument does not fit \"" + call.typeName + "." + op + "\", which takes " +
                          ArgKindName(call.operation->parameter) + " argument");
      return false;
    }
  }
  if (!ctx.scope) {
    ctx.Error("an event call needs a template");
    return false;
  }
  return true;
}

}  // namespace

bool ReadPersistentCalls(const OrderedJson& j, std::vector<PersistentCall>& calls, const ReadContext& outer) {
  if (!j.is_array()) return false;
  // Claimed only after the kind check, so a value that is not an array leaves the earlier calls
  // and their pending lookups in place.
  const ReadContext ctx = outer.Claim(&calls);
  calls.clear();
  // Sized first: the resolutions below point into the elements.
  calls.reserve(j.size());
  // The JSON index of each kept call. If entry 0 is dropped, calls[0] came from entry 1, and its
  // errors must point there.
  std::vector<std::size_t> sources;
  for (std::size_t i = 0; i < j.size(); ++i) {
    PersistentCall call;
    if (!ReadCall(j[i], call, ctx.At(i))) continue;
    calls.push_back(std::move(call));
    sources.push_back(i);
  }
  for (std::size_t k = 0; k < calls.size(); ++k) {
    const OrderedJson& entry = j[sources[k]];
    PersistentCall* call = &calls[k];
    const ReadContext at = ctx.At(sources[k]);
    const std::string target = entry["target"].get<std::string>();
    const std::string objectPath = call->argumentIsObject && entry["arg"]["object"].is_string()
                                       ? entry["arg"]["object"].get<std::string>()
                                       : "";
    // Holds copies of the paths but a pointer into calls, whose elements must not move before this
    // runs.
    at.Defer([call, at, target, objectPath] {
      GameObject* o = at.scope->Find(target);
      if (!o) {
        at.At("target").Error("no object at \"" + target + "\"");
        return;
      }
      for (auto& c : o->Components())
        if (field_detail::ComponentIsOfType(*c, call->typeName)) {
          call->target = Ref<Component>(c.get());
          break;
        }
      // There is no return here, so a missing argument object is reported in the same run.
      if (!call->target) at.Error("no component \"" + call->typeName + "\" at \"" + target + "\"");
      if (call->argumentIsObject) {
        call->objectArgument = at.scope->Find(objectPath);
        if (!call->objectArgument) at.At("arg").Error("no object at \"" + objectPath + "\"");
      }
    });
  }
  return true;
}

}  // namespace event_detail

}  // namespace engine
