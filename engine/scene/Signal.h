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

  bool OwnerGone() const { return hasOwner && !ResolveComponent(owner); }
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
  // False once disconnected, once the signal is gone and once the owner is destroyed.
  bool Connected() const {
    auto s = slot_.lock();
    return s && s->connected && !s->OwnerGone();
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
// Moving a signal moves its listeners; their connections stay valid.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(Signal&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Signal& operator=(Signal&& other) noexcept {
    if (this != &other) {
      Clear();
      state_ = std::exchange(other.state_, nullptr);
    }
    return *this;
  }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  Connection Connect(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr, false); }
  // The listener ends with `owner` (a component).
  Connection Connect(const Component* owner, std::function<void(Args...)> fn) {
    return Add(std::move(fn), owner, false);
  }
  // Like Connect, but the listener runs before those already connected.
  Connection ConnectFirst(const Component* owner, std::function<void(Args...)> fn) {
    return Add(std::move(fn), owner, true);
  }

  void Raise(Args... args) {
    // Held here so a listener may destroy the signal itself; the listeners not yet called are then skipped.
    const std::shared_ptr<State> state = state_;
    if (!state) return;
    const auto snapshot = state->entries;
    for (const auto& e : snapshot) {
      if (!e->slot->connected) continue;
      if (e->slot->OwnerGone()) {
        Remove(*state, e.get());
        continue;
      }
      e->fn(args...);
    }
  }

  bool HasListeners() const {
    if (!state_) return false;
    for (const auto& e : state_->entries)
      if (e->slot->connected && !e->slot->OwnerGone()) return true;
    return false;
  }
  std::size_t ListenerCount() const { return state_ ? state_->entries.size() : 0; }
  void Clear() {
    if (!state_) return;
    for (const auto& e : state_->entries) {
      e->slot->connected = false;
      e->slot->disconnect = nullptr;
    }
    state_->entries.clear();
  }

 private:
  struct Entry {
    std::function<void(Args...)> fn;
    std::shared_ptr<detail::ConnectionSlot> slot;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
  };

  Connection Add(std::function<void(Args...)> fn, const Component* owner, bool first) {
    if (!state_) state_ = std::make_shared<State>();
    auto entry = std::make_shared<Entry>();
    entry->fn = std::move(fn);
    entry->slot = std::make_shared<detail::ConnectionSlot>();
    if (owner) {
      entry->slot->hasOwner = true;
      entry->slot->owner = detail::KeyOf(owner);
    }
    entry->slot->disconnect = [weak = std::weak_ptr<State>(state_), raw = entry.get()] {
      if (auto state = weak.lock()) Remove(*state, raw);
    };
    Connection connection(entry->slot);
    auto& entries = state_->entries;
    entries.insert(first ? entries.begin() : entries.end(), std::move(entry));
    return connection;
  }

  static void Remove(State& state, Entry* entry) {
    for (auto it = state.entries.begin(); it != state.entries.end(); ++it) {
      if (it->get() == entry) {
        (*it)->slot->connected = false;
        (*it)->slot->disconnect = nullptr;
        state.entries.erase(it);
        return;
      }
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
