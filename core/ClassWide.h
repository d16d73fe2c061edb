#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/EngineContext.h"

namespace detail {

// The current engine context's values of the class-wide fields, one for each field.
class ClassWideTable {
 public:
  ClassWideTable() = default;
  ClassWideTable(const ClassWideTable&) = delete;
  ClassWideTable& operator=(const ClassWideTable&) = delete;
  ~ClassWideTable() {
    // A value that asks for a field while it ends gets a new one, which ends after it.
    Values ending;
    {
      std::lock_guard lock(mutex_);
      ending.swap(values_);
    }
  }

  template <class T, class Make>
  T& Find(const void* field, Make make) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(field);
    if (it == values_.end()) {
      Slot slot(new T(make()), [](void* value) { delete static_cast<T*>(value); });
      it = values_.emplace(field, std::move(slot)).first;
    }
    return *static_cast<T*>(it->second.get());
  }

 private:
  using Slot = std::unique_ptr<void, void (*)(void*)>;
  using Values = std::unordered_map<const void*, Slot>;
  std::mutex mutex_;
  Values values_;
};

template <class T, class Make>
T& ClassWideValue(const void* field, Make make) {
  return engine::EngineContext::Current().Table<ClassWideTable>().Find<T>(field, make);
}

}  // namespace detail

// A class-wide field whose value belongs to the engine context current when it is read: the run's for
// the game, a fresh one for each test. It starts at the value it was declared with.
template <class T>
class ClassWide {
 public:
  ClassWide() = default;
  ClassWide(T initial) : initial_(std::move(initial)) {}  // NOLINT: declared like the plain field
  ClassWide(const ClassWide&) = delete;
  ClassWide& operator=(const ClassWide&) = delete;

  T& Get() const {
    return detail::ClassWideValue<T>(this, [this] { return initial_; });
  }
  operator T&() const { return Get(); }  // NOLINT: read like the plain field
  T* operator->() const { return &Get(); }
  ClassWide& operator=(T value) {
    Get() = std::move(value);
    return *this;
  }

 private:
  T initial_{};
};
