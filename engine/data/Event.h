#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/data/OperationArg.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

namespace engine {

// A call stored in data: an operation of one component of the template, with a fixed argument or,
// without one, the event's payload.
struct PersistentCall {
  Ref<Component> target;
  std::string typeName;
  std::shared_ptr<const OperationDescription> operation;
  bool hasArgument = false;
  OperationArg argument;
  bool argumentIsObject = false;
  ObjectRef objectArgument;

  // A destroyed target is skipped.
  void Invoke(const OperationArg& payload) const;
};

namespace event_detail {
// [{"target": "Door", "type": "Door", "op": "Open", "arg": 1}, ...]; "arg": {"object": "path"} passes an
// object.
bool ReadPersistentCalls(const OrderedJson& j, std::vector<PersistentCall>& calls, const ReadContext& ctx);
}  // namespace event_detail

// A bindable event: persistent calls from templates, then runtime listeners, raised over a snapshot.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Connection Connect(std::function<void(Args...)> fn) { return runtime_.Connect(std::move(fn)); }
  // The listener ends with `owner` (a component).
  Connection Connect(const Component* owner, std::function<void(Args...)> fn) {
    return runtime_.Connect(owner, std::move(fn));
  }
  void RemoveAllListeners() { runtime_.Clear(); }

  void Raise(Args... args) {
    if (!persistent_.empty()) {
      const OperationArg payload = ToOperationArg(args...);
      const std::vector<PersistentCall> calls = persistent_;
      for (const PersistentCall& call : calls) call.Invoke(payload);
    }
    runtime_.Raise(args...);
  }

  std::vector<PersistentCall>& PersistentCalls() { return persistent_; }
  const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }
  std::size_t ListenerCount() const { return runtime_.ListenerCount(); }

 private:
  std::vector<PersistentCall> persistent_;
  Signal<Args...> runtime_;
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
  static bool Read(const OrderedJson& j, Event<Args...>& v, const ReadContext& ctx) {
    return event_detail::ReadPersistentCalls(j, v.PersistentCalls(), ctx);
  }
  static void Write(const Event<Args...>&, OrderedJson& out) { field_detail::SetArray(out); }
};

}  // namespace engine
