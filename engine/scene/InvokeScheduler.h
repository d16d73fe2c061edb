#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

// Delayed calls of a component's operations by name, in scaled time.
class InvokeScheduler {
 public:
  // The registry tells how to call an operation by name; false when the type has no such operation.
  using Caller = bool (*)(Component& component, std::string_view operation);
  static void SetOperationCaller(Caller caller);

  void Add(const Component* component, std::string operation, float delay, float repeatRate);
  void Cancel(const Component* component, std::string_view operation);  // empty: all of them
  bool IsInvoking(const Component* component, std::string_view operation) const;
  void Run();
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    SlotKey component;
    std::string operation;
    double dueTime;
    float repeatRate;  // < 0: once
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
