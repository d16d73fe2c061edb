#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Event.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/OperationArg.h"
#include "engine/scene/Component.h"

namespace engine {

// One designer field: read into and written from its owner (a component or a plain record).
struct FieldDescription {
  std::string name;
  std::function<bool(void* owner, const OrderedJson&, const ReadContext&)> read;
  std::function<void(const void* owner, OrderedJson& out)> write;
};

// Fields by name in declaration order.
struct FieldList {
  std::vector<FieldDescription> fields;
  const FieldDescription* Find(std::string_view name) const;
  // Applies every key of an object; unknown keys are errors when ctx.strict.
  bool ReadObject(void* owner, const OrderedJson& j, const ReadContext& ctx, std::string_view typeName) const;
  OrderedJson WriteObject(const void* owner) const;
};

struct TypeDescription {
  std::string name;
  std::type_index type{typeid(void)};
  std::function<std::unique_ptr<Component>()> factory;
  std::function<bool(const Component&)> isInstance;
  FieldList fields;
  std::vector<std::shared_ptr<const OperationDescription>> operations;
  // Run after a template's values are applied and its references resolved, before OnCreate.
  std::function<void(Component&)> valuesEdited;

  const OperationDescription* FindOperation(std::string_view op) const;
  std::shared_ptr<const OperationDescription> SharedOperation(std::string_view op) const;
  // The fields of a freshly made component: the designer defaults.
  OrderedJson Defaults() const;
};

struct RecordDescription {
  std::string name;
  std::type_index type{typeid(void)};
  FieldList fields;
};

namespace registry_detail {

template <class Owner, class M, class B>
FieldDescription MakeField(std::string name, M B::*member) {
  static_assert(std::is_base_of_v<B, Owner> || std::is_same_v<B, Owner>);
  FieldDescription f;
  f.name = std::move(name);
  // Components come as Component*, records as themselves.
  f.read = [member](void* owner, const OrderedJson& j, const ReadContext& ctx) {
    Owner* o;
    if constexpr (std::is_base_of_v<Component, Owner>) {
      o = static_cast<Owner*>(static_cast<Component*>(owner));
    } else {
      o = static_cast<Owner*>(owner);
    }
    return FieldCodec<M>::Read(j, static_cast<B&>(*o).*member, ctx);
  };
  f.write = [member](const void* owner, OrderedJson& out) {
    const Owner* o;
    if constexpr (std::is_base_of_v<Component, Owner>) {
      o = static_cast<const Owner*>(static_cast<const Component*>(owner));
    } else {
      o = static_cast<const Owner*>(owner);
    }
    FieldCodec<M>::Write(static_cast<const B&>(*o).*member, out);
  };
  return f;
}

}  // namespace registry_detail

// Describes one component type, fluently.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDescription& d) : d_(&d) {}

  template <class M, class B>
  TypeBuilder& Field(std::string name, M B::*member) {
    d_->fields.fields.push_back(registry_detail::MakeField<T>(std::move(name), member));
    return *this;
  }

  template <class R, class B, class... P>
  TypeBuilder& Operation(std::string name, R (B::*fn)(P...)) {
    return AddOperation<P...>(std::move(name), [fn](T& t, auto&&... a) { (static_cast<B&>(t).*fn)(a...); });
  }
  template <class R, class B, class... P>
  TypeBuilder& Operation(std::string name, R (B::*fn)(P...) const) {
    return AddOperation<P...>(std::move(name),
                              [fn](T& t, auto&&... a) { (static_cast<const B&>(t).*fn)(a...); });
  }

  // Runs after the template's values are in place, before OnCreate (designer clamps, derived values).
  TypeBuilder& ValuesEdited(void (T::*fn)()) {
    d_->valuesEdited = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }

 private:
  template <class... P, class F>
  TypeBuilder& AddOperation(std::string name, F f) {
    static_assert(sizeof...(P) <= 1, "an operation takes at most one argument");
    auto op = std::make_shared<OperationDescription>();
    op->name = std::move(name);
    if constexpr (sizeof...(P) == 0) {
      op->parameter = ArgKind::None;
      op->call = [f](Component& c, const OperationArg&) {
        f(static_cast<T&>(c));
        return true;
      };
    } else {
      using Param = operation_detail::Param<P...>;
      op->parameter = Param::Kind();
      op->call = [f](Component& c, const OperationArg& arg) {
        return Param::With(arg, [&](auto&& value) { f(static_cast<T&>(c), value); });
      };
    }
    for (auto& existing : d_->operations)
      if (existing->name == op->name) {
        existing = std::move(op);
        return *this;
      }
    d_->operations.push_back(std::move(op));
    return *this;
  }

  TypeDescription* d_;
};

template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordDescription& d) : d_(&d) {}
  template <class M, class B>
  RecordBuilder& Field(std::string name, M B::*member) {
    d_->fields.fields.push_back(registry_detail::MakeField<R>(std::move(name), member));
    return *this;
  }

 private:
  RecordDescription* d_;
};

// Component types by name: how to make them, their designer fields and the operations that data may
// call. Filled at start from explicit registration lists (RegisterEngineComponents, then the game's).
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // Registering a type again replaces its description. Every type has the operation "SetEnabled" (bool).
  template <class T>
  TypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeDescription& d = Slot(name, std::type_index(typeid(T)));
    d.factory = [] {
      auto made = std::make_unique<T>();
      made->template MarkNotices<T>();
      return std::unique_ptr<Component>(std::move(made));
    };
    d.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    // Any component can be switched on and off by a bound event.
    return TypeBuilder<T>(d).Operation("SetEnabled", &Component::SetEnabled);
  }

  // A plain record used as a nested field value or a data asset.
  template <class R>
  RecordBuilder<R> Record(std::string name) {
    return RecordBuilder<R>(RecordSlot(std::move(name), std::type_index(typeid(R))));
  }

  const TypeDescription* Find(std::string_view name) const;
  // The description of a component's own type; nothing for unregistered types.
  const TypeDescription* Describe(const Component& component) const;
  const RecordDescription* FindRecord(std::type_index type) const;
  std::unique_ptr<Component> Create(std::string_view name) const;

  enum class CallResult { Called, NoOperation, BadArgument };
  // Calls a registered operation; a bad argument is logged here.
  CallResult Call(Component& component, std::string_view operation, const OperationArg& arg = {}) const;

  std::vector<std::string> TypeNames() const;

 private:
  TypeDescription& Slot(const std::string& name, std::type_index type);
  RecordDescription& RecordSlot(std::string name, std::type_index type);

  std::vector<std::unique_ptr<TypeDescription>> types_;
  std::map<std::string, TypeDescription*, std::less<>> byName_;
  std::map<std::type_index, TypeDescription*> byType_;
  std::map<std::type_index, std::unique_ptr<RecordDescription>> records_;
};

}  // namespace engine
