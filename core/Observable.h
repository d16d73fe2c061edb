#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

namespace Observable {

// A callback that knows who it belongs to: two callbacks are equal when they name the same target object
// and the same operation, so a listener can unregister without keeping the object it registered.
// A callback tied to a lifetime (`TiedTo`) reads as empty once that lifetime has ended, so a destroyed
// listener is dropped instead of being called.
template <typename... Args>
class Callback {
 public:
  Callback() = default;

  template <typename T>
  static Callback Of(T* target, void (T::*operation)(Args...)) {
    Callback callback;
    if (!target || !operation) return callback;
    callback.target = target;
    callback.targetType = &typeid(T);
    static_assert(sizeof(operation) <= sizeof(OperationBytes), "member pointer too large");
    std::memcpy(callback.operation.data(), &operation, sizeof(operation));
    callback.invoke = [target, operation](Args... args) {
      (target->*operation)(std::forward<Args>(args)...);
    };
    return callback;
  }

  static Callback Of(void (*function)(Args...)) {
    Callback callback;
    if (!function) return callback;
    callback.targetType = &typeid(function);
    std::memcpy(callback.operation.data(), &function, sizeof(function));
    callback.invoke = function;
    return callback;
  }

  // A lambda or other callable, identified by the owner it acts for and a tag of the caller's choice.
  static Callback Of(const void* owner, std::uintptr_t tag, std::function<void(Args...)> function) {
    Callback callback;
    if (!function) return callback;
    callback.target = owner;
    callback.targetType = &typeid(std::function<void(Args...)>);
    std::memcpy(callback.operation.data(), &tag, sizeof(tag));
    callback.invoke = std::move(function);
    return callback;
  }

  // The callback reads as empty once `isAlive` answers false.
  Callback& TiedTo(std::function<bool()> isAlive) {
    alive = std::move(isAlive);
    return *this;
  }

  bool IsEmpty() const { return !invoke || (alive && !alive()); }
  explicit operator bool() const { return !IsEmpty(); }

  bool operator==(const Callback& other) const {
    if (!invoke || !other.invoke) return !invoke && !other.invoke;
    return target == other.target && *targetType == *other.targetType && operation == other.operation;
  }

  void operator()(Args... args) const { invoke(std::forward<Args>(args)...); }

 private:
  using OperationBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  const void* target = nullptr;
  const std::type_info* targetType = nullptr;
  OperationBytes operation{};
  std::function<void(Args...)> invoke;
  std::function<bool()> alive;
};

namespace detail {

// Listeners live in shared entries so a raise can walk a snapshot and still see who left meanwhile.
template <typename... Args>
struct Entry {
  Callback<Args...> callback;
  bool registered = true;
};

template <typename... Args>
using EntryList = std::vector<std::shared_ptr<Entry<Args...>>>;

template <typename... Args>
void Detach(EntryList<Args...>& list, const std::shared_ptr<Entry<Args...>>& entry) {
  entry->registered = false;
  list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

}  // namespace detail

// An observable callback list. Registering twice has no effect; a raise calls the newest callback first.
template <typename... Args>
class Subject {
 public:
  using CallbackType = Callback<Args...>;

  void Register(CallbackType callback) {
    for (const auto& entry : _observers)
      if (entry->callback == callback) return;
    _observers.push_back(
        std::make_shared<detail::Entry<Args...>>(detail::Entry<Args...>{std::move(callback)}));
  }

  void Unregister(const CallbackType& callback) {
    for (const auto& entry : _observers) {
      if (entry->callback == callback) {
        detail::Detach(_observers, entry);
        return;
      }
    }
  }

  // Walks a snapshot: callbacks registered meanwhile wait for the next raise, and a callback that
  // unregisters during the raise is not called afterwards.
  void Rise(Args... values) {
    const auto snapshot = _observers;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
      const auto& entry = *it;
      if (!entry->registered) continue;
      if (entry->callback.IsEmpty()) {
        detail::Detach(_observers, entry);
        continue;
      }
      entry->callback(values...);
    }
  }

  std::size_t Count() const { return _observers.size(); }

 private:
  detail::EntryList<Args...> _observers;
};

// A plain multicast event: the same callback added twice runs twice, removing drops the last equal one,
// and callbacks run in the order they were added. Raisers ask `HasListeners` first.
template <typename... Args>
class Event {
 public:
  using CallbackType = Callback<Args...>;

  void Add(CallbackType callback) {
    _listeners.push_back(
        std::make_shared<detail::Entry<Args...>>(detail::Entry<Args...>{std::move(callback)}));
  }

  void Remove(const CallbackType& callback) {
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
      if ((*it)->callback == callback) {
        detail::Detach(_listeners, *it);
        return;
      }
    }
  }

  bool HasListeners() const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [](const auto& entry) { return !entry->callback.IsEmpty(); });
  }

  void Invoke(Args... values) {
    const auto snapshot = _listeners;
    for (const auto& entry : snapshot) {
      if (!entry->registered) continue;
      if (entry->callback.IsEmpty()) {
        detail::Detach(_listeners, entry);
        continue;
      }
      entry->callback(values...);
    }
  }

  std::size_t Count() const { return _listeners.size(); }

 private:
  detail::EntryList<Args...> _listeners;
};

}  // namespace Observable
