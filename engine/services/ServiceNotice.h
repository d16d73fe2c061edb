#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// A notice of an outside service. Services raise it from whichever thread they work on, so handlers
// are kept under a lock and called outside it, over a copy.
template <class... Args>
class ServiceNotice {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    std::lock_guard guard(mutex_);
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(int id) {
    std::lock_guard guard(mutex_);
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() {
    std::lock_guard guard(mutex_);
    handlers_.clear();
  }
  std::size_t Count() const {
    std::lock_guard guard(mutex_);
    return handlers_.size();
  }
  void Raise(Args... args) const {
    std::vector<Entry> snapshot;
    {
      std::lock_guard guard(mutex_);
      snapshot = handlers_;
    }
    for (const Entry& e : snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

}  // namespace engine
