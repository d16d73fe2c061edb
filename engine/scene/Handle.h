#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

// A slot in one of the process-wide object tables. The generation changes when the slot is freed,
// so a key to a destroyed object resolves to nothing.
struct SlotKey {
  static constexpr std::uint32_t INVALID = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t index = INVALID;
  std::uint32_t generation = 0;
  bool operator==(const SlotKey&) const = default;
};

namespace detail {
GameObject* ResolveObject(SlotKey key);
Component* ResolveComponent(SlotKey key);
SlotKey KeyOf(const GameObject* object);
SlotKey KeyOf(const Component* component);
}  // namespace detail

// Weak handle to an object: empty once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* object) : key_(detail::KeyOf(object)) {}  // NOLINT: handles convert freely

  GameObject* Get() const { return detail::ResolveObject(key_); }
  GameObject* operator->() const { return Get(); }
  GameObject& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return key_ == o.key_; }
  SlotKey Key() const { return key_; }
  void Reset() { key_ = {}; }

 private:
  SlotKey key_;
};

// Weak handle to a component, or to an interface a component implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(const T* component) : key_(MakeKey(component)) {}  // NOLINT: handles convert freely

  T* Get() const {
    Component* c = detail::ResolveComponent(key_);
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(c);
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return key_ == o.key_; }
  SlotKey Key() const { return key_; }
  void Reset() { key_ = {}; }

 private:
  static SlotKey MakeKey(const T* p) {
    if (!p) return {};
    if constexpr (std::is_base_of_v<Component, T>) {
      return detail::KeyOf(static_cast<const Component*>(p));
    } else {
      return detail::KeyOf(dynamic_cast<const Component*>(p));
    }
  }
  SlotKey key_;
};

}  // namespace engine
