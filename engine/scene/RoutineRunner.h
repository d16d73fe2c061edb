#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

// Runs the routines of one scene in start order. A routine belongs to a component: it is killed when
// the component is destroyed or its object deactivates, and never resumed after that.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Runs the routine to its first suspension before returning.
  RoutineHandle Start(Routine routine, const Component* owner);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* owner);
  void StopAllOn(const GameObject* object);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  void RunFramePhase();
  void RunPhysicsPhase();

 private:
  struct Entry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    SlotKey owner;
    SlotKey ownerObject;
    bool running = false;
    bool ended = false;
  };

  bool IsDue(Entry& e) const;
  void Resume(Entry& e);
  void End(Entry& e, bool cancelled);
  void Compact();
  Entry* FindEntry(std::uint64_t id) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int phaseDepth_ = 0;
};

}  // namespace engine
