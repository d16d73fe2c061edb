/*
 * Keeps a list of named calls with due times and runs those that have come due, once per frame.
 * Entries name their component by slot key, so one whose component is gone is dropped instead of
 * called. Cancelling only sets a flag, and Run removes flagged entries after its loop, which keeps
 * indexes valid while called operations add or cancel entries.
 */
#include "engine/scene/InvokeScheduler.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
struct OperationCaller {
  InvokeScheduler::Caller caller = nullptr;
};

// The caller is stored per engine context and shared by its schedulers. It is null until
// SetOperationCaller runs.
InvokeScheduler::Caller& CallerSlot() {
  return EngineContext::Current().Table<OperationCaller>().caller;
}
}  // namespace

void InvokeScheduler::SetOperationCaller(Caller caller) {
  CallerSlot() = caller;
}

// A negative delay counts as zero.
void InvokeScheduler::Add(const Component* component, std::string operation, float delay, float repeatRate) {
  if (!component) return;
  entries_.push_back(
      {detail::KeyOf(component), std::move(operation), Time::Now() + std::max(0.0f, delay), repeatRate});
}

void InvokeScheduler::Cancel(const Component* component, std::string_view operation) {
  SlotKey key = detail::KeyOf(component);
  for (auto& e : entries_)
    if (e.component == key && (operation.empty() || e.operation == operation)) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* component, std::string_view operation) const {
  SlotKey key = detail::KeyOf(component);
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.component == key && (operation.empty() || e.operation == operation);
  });
}

void InvokeScheduler::Run() {
  // The count is fixed up front, so calls added by an operation wait for the next Run.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].cancelled || Time::Now() < entries_[i].dueTime) continue;
    Component* c = detail::ResolveComponent(entries_[i].component);
    if (!c) {
      entries_[i].cancelled = true;
      continue;
    }
    // Copied because the operation may add entries and so move the vector's storage.
    std::string operation = entries_[i].operation;
    // The entry is updated before the call, so an operation can cancel its own repetition. Due
    // times advance from the previous due time, so with a rate of 0.5 an entry due at 1.0 and run
    // at 1.2 is next due at 1.5.
    if (entries_[i].repeatRate >= 0.0f) {
      // A zero rate would fire every frame forever; it fires once a frame at most.
      entries_[i].dueTime += std::max(entries_[i].repeatRate, 1e-4f);
    } else {
      entries_[i].cancelled = true;
    }
    Caller caller = CallerSlot();
    if (!caller || !caller(*c, operation)) {
      Log::Error("Invoke: \"" + c->Object().Name() + "\" has no operation \"" + operation + "\"");
      entries_[i].cancelled = true;
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
