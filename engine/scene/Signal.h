#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

namespace detail {
struct ConnectionSlot {
  bool connected = true;
  bool hasOwner = false;
  SlotKey owner;  // the component whose life bounds this listener
  std::function<void()> disconnect;
};
}  // namespace detail

// Identifies one listener of a signal; disconnecting twice or after the signal is gone is harmless.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::ConnectionSlot> slot) : slot_(std::move(slot)) {}
  void Disconnect() {
    if (auto s = slot_.lock()) {
      s->connected = false;
      if (s->disconnect) std::exchange(s->disconnect, nullptr)();
    }
    slot_.reset();
  }
  bool Connected() const {
    auto s = slot_.lock();
    return s && s->connected;
  }

 private:
  std::weak_ptr<detail::ConnectionSlot> slot_;
};

// Disconnects when it goes out of scope: a component keeps these as fields so its listeners die with it.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT
  ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::exchange(o.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      connection_.Disconnect();
      connection_ = std::exchange(o.connection_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.Disconnect(); }
  void Disconnect() { connection_.Disconnect(); }
  bool Connected() const { return connection_.Connected(); }

 private:
  Connection connection_;
};

// A multicast event. Raised over a snapshot: listeners added during a raise wait for the next one,
// listeners removed during a raise are skipped, and a listener tied to a destroyed component is never called.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    for (auto& e : entries_) e->slot->disconnect = nullptr;
  }

  Connection Connect(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr); }
  // The listener ends with `owner` (a component).
  Connection Connect(const Component* owner, std::function<void(Args...)> fn) { return Add(std::move(fn), owner); }

  void Raise(Args... args) {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e->slot->connected) continue;
      if (e->slot->hasOwner && !detail::ResolveComponent(e->slot->owner)) {
        Remove(e.get());
        continue;
      }
      e->fn(args...);
    }
  }

  bool HasListeners() const {
    for (auto& e : entries_)
      if (e->slot->connected) return true;
    return false;
  }
  std::size_t ListenerCount() const { return entries_.size(); }
  void Clear() {
    for (auto& e : entries_) {
      e->slot->connected = false;
      e->slot->disconnect = nullptr;
    }
    entries_.clear();
  }

 private:
  struct Entry {
    std::function<void(Args...)> fn;
    std::shared_ptr<detail::ConnectionSlot> slot;
  };

  Connection Add(std::function<void(Args...)> fn, const Component* owner) {
    auto entry = std::make_shared<Entry>();
    entry->fn = std::move(fn);
    entry->slot = std::make_shared<detail::ConnectionSlot>();
    if (owner) {
      entry->slot->hasOwner = true;
      entry->slot->owner = detail::KeyOf(owner);
    }
    Entry* raw = entry.get();
    entry->slot->disconnect = [this, raw] { Remove(raw); };
    entries_.push_back(std::move(entry));
    return Connection(entries_.back()->slot);
  }

  void Remove(Entry* entry) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->get() == entry) {
        (*it)->slot->connected = false;
        (*it)->slot->disconnect = nullptr;
        entries_.erase(it);
        return;
      }
    }
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
