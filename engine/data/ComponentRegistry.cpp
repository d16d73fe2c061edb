/*
 * Stores descriptions of component and record types and uses them to create components, read and
 * write their fields as JSON, and call operations by name. Registration fills a slot through Slot
 * or RecordSlot, and lookups then go by name or by C++ type. Field access works on untyped owner
 * pointers, so the caller must pass the pointer kind that the accessors expect. The registry
 * belongs to the current engine context and must be filled before data is read.
 */
#include "engine/data/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

const FieldDescription* FieldList::Find(std::string_view name) const {
  for (const FieldDescription& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

// Keys absent from the object leave the owner's values as they are, so data needs to hold only
// what differs from the defaults. False means only that the value was no object.
bool FieldList::ReadObject(void* owner, const OrderedJson& j, const ReadContext& ctx,
                           std::string_view typeName) const {
  if (!j.is_object()) return false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldDescription* f = Find(it.key());
    ReadContext at = ctx.At(it.key());
    if (!f) {
      if (ctx.strict) at.Error("unknown field \"" + it.key() + "\" of \"" + std::string(typeName) + "\"");
      continue;
    }
    // A bad value is reported and reading goes on with the next key, so one mistake doesn't lose
    // the rest.
    if (!f->read(owner, it.value(), at))
      at.Error("wrong kind of value for \"" + it.key() + "\" of \"" + std::string(typeName) + "\"");
  }
  return true;
}

OrderedJson FieldList::WriteObject(const void* owner) const {
  OrderedJson out = OrderedJson::object();
  // Indexing adds the key first, so the output follows registration order.
  for (const FieldDescription& f : fields) f.write(owner, out[f.name]);
  return out;
}

const OperationDescription* TypeDescription::FindOperation(std::string_view op) const {
  for (auto& o : operations)
    if (o->name == op) return o.get();
  return nullptr;
}

// Shares ownership, so a caller can keep the operation after its type is registered again. A plain
// pointer from FindOperation may dangle then.
std::shared_ptr<const OperationDescription> TypeDescription::SharedOperation(std::string_view op) const {
  for (auto& o : operations)
    if (o->name == op) return o;
  return nullptr;
}

OrderedJson TypeDescription::Defaults() const {
  std::unique_ptr<Component> made = factory();
  // The cast to Component matters: the field accessors turn the untyped pointer back into a
  // Component before going down to the real type.
  return fields.WriteObject(static_cast<const Component*>(made.get()));
}

ComponentRegistry& ComponentRegistry::Instance() {
  return EngineContext::Current().Table<ComponentRegistry>();
}

// Gives an empty description for the name, new or reused. A reused one is cleared in place, so
// pointers from Find stay valid and fields registered a second time don't pile up.
TypeDescription& ComponentRegistry::Slot(const std::string& name, std::type_index type) {
  auto it = byName_.find(name);
  if (it != byName_.end() && it->second->type != type)
    Log::Error("component type name \"" + name + "\" registered for two types; the later one wins");
  if (it == byName_.end()) {
    // Held by pointer so that its address stays the same when the vector grows; both maps point at
    // it.
    types_.push_back(std::make_unique<TypeDescription>());
    it = byName_.emplace(name, types_.back().get()).first;
  } else {
    // The name may be passing to another type, and the old type must not go on finding this
    // description.
    byType_.erase(it->second->type);
    *it->second = TypeDescription{};
  }
  TypeDescription& d = *it->second;
  d.name = name;
  d.type = type;
  byType_[type] = &d;
  return d;
}

RecordDescription& ComponentRegistry::RecordSlot(std::string name, std::type_index type) {
  auto& slot = records_[type];
  // Unlike in Slot, the old description is freed here, so a pointer from FindRecord must not be
  // kept across a second registration.
  slot = std::make_unique<RecordDescription>();
  slot->name = std::move(name);
  slot->type = type;
  return *slot;
}

const TypeDescription* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeDescription* ComponentRegistry::Describe(const Component& component) const {
  // Typeid on the reference gives the object's real type. The match is exact, so an unregistered
  // subclass isn't described by its registered base.
  auto it = byType_.find(std::type_index(typeid(component)));
  return it == byType_.end() ? nullptr : it->second;
}

const RecordDescription* ComponentRegistry::FindRecord(std::type_index type) const {
  auto it = records_.find(type);
  return it == records_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const TypeDescription* d = Find(name);
  return d ? d->factory() : nullptr;
}

// An unregistered component type and an unknown operation both give NoOperation without a log
// line, leaving it to the caller to report. Only an argument that doesn't fit is logged here.
ComponentRegistry::CallResult ComponentRegistry::Call(Component& component, std::string_view operation,
                                                      const OperationArg& arg) const {
  const TypeDescription* d = Describe(component);
  const OperationDescription* op = d ? d->FindOperation(operation) : nullptr;
  if (!op) return CallResult::NoOperation;
  if (!op->call(component, arg)) {
    Log::Error("operation \"" + d->name + "." + std::string(operation) + "\" of \"" +
               component.Object().Name() + "\" needs " + ArgKindName(op->parameter) + " argument");
    return CallResult::BadArgument;
  }
  return CallResult::Called;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  // The map is sorted, so the names come out in alphabetical order.
  for (auto& [name, d] : byName_) names.push_back(name);
  return names;
}

// An unregistered type is an error when reading, but WriteRegisteredRecord writes null for it
// without a word.
bool ReadRegisteredRecord(std::type_index type, void* record, const OrderedJson& j, const ReadContext& ctx) {
  const RecordDescription* d = ComponentRegistry::Instance().FindRecord(type);
  if (!d) {
    ctx.Error(std::string("no record type registered for ") + type.name());
    return false;
  }
  return d->fields.ReadObject(record, j, ctx, d->name);
}

void WriteRegisteredRecord(std::type_index type, const void* record, OrderedJson& out) {
  const RecordDescription* d = ComponentRegistry::Instance().FindRecord(type);
  out = d ? d->fields.WriteObject(record) : OrderedJson();
}

// Each text carries its own article to fit the sentence in Call, as in "needs a float argument" or
// "needs no argument".
const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no";
    case ArgKind::Bool:
      return "a bool";
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a float";
    case ArgKind::String:
      return "a string";
    case ArgKind::Vec2:
      return "a vector";
    case ArgKind::Object:
      return "an object";
    case ArgKind::Collider:
      return "a collider";
    case ArgKind::Contact:
      return "a contact";
  }
  return "an";
}

bool ArgFits(ArgKind kind, const OperationArg& arg) {
  switch (kind) {
    case ArgKind::None:
      // An operation without a parameter takes whatever comes with the call.
      return true;
    case ArgKind::Bool:
      return std::holds_alternative<bool>(arg);
    case ArgKind::Int:
      return std::holds_alternative<int>(arg);
    case ArgKind::Float:
      // An int fits a float parameter, since data may write 2 for 2.0, but a float doesn't fit an
      // int.
      return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
    case ArgKind::String:
      return std::holds_alternative<std::string>(arg);
    case ArgKind::Vec2:
      return std::holds_alternative<Vec2>(arg);
    case ArgKind::Object:
      // Only the kind is checked, so a null object pointer fits as well.
      return std::holds_alternative<GameObject*>(arg);
    case ArgKind::Collider:
      return std::holds_alternative<Collider2D*>(arg);
    case ArgKind::Contact:
      return std::holds_alternative<const Contact2D*>(arg);
  }
  return false;
}

}  // namespace engine
