/*
 * Steps coroutines in start order, with one phase for frame, time, predicate and join waits and
 * another for physics waits. Start runs a routine to its first suspension; later phases pick the
 * due ones and call Resume, which passes finished or failed routines to End to free the coroutine
 * and tell joined parents. Entries are held by pointer and stay listed until Compact, so routines
 * may start or stop others while a phase is looping.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
  StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine, const Component* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (owner && !owner->Object().ActiveInHierarchy()) {
    Log::Error("routine not started: object \"" + owner->Object().Name() + "\" is inactive");
    // Release gave up ownership, so this early exit must destroy the coroutine by hand.
    h.destroy();
    return {};
  }
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->handle = h;
  if (owner) {
    entry->owner = detail::KeyOf(owner);
    entry->ownerObject = detail::KeyOf(&owner->Object());
  }
  // The entry's address survives growth of entries_ if the routine starts others during Resume.
  Entry* e = entry.get();
  entries_.push_back(std::move(entry));
  RoutineHandle handle{e->id};
  Resume(*e);
  return handle;
}

RoutineRunner::Entry* RoutineRunner::FindEntry(std::uint64_t id) const {
  for (auto& e : entries_)
    if (e->id == id && !e->ended) return e.get();
  return nullptr;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return handle && FindEntry(handle.id) != nullptr;
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->ended; }));
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (Entry* e = FindEntry(handle.id)) End(*e, true);
}

void RoutineRunner::StopAllOf(const Component* owner) {
  SlotKey key = detail::KeyOf(owner);
  // Indexed because destroying a coroutine runs its locals' destructors, which could start
  // routines and reallocate the list.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i]->ended && entries_[i]->owner == key) End(*entries_[i], true);
}

void RoutineRunner::StopAllOn(const GameObject* object) {
  SlotKey key = detail::KeyOf(object);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i]->ended && entries_[i]->ownerObject == key) End(*entries_[i], true);
}

void RoutineRunner::StopAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i]->ended) End(*entries_[i], true);
  Compact();
}

bool RoutineRunner::IsDue(Entry& e) const {
  auto& p = e.handle.promise();
  // A wait set in frame 10 is first due in frame 11, even with a zero delay.
  const bool laterFrame = Time::FrameCount() > p.suspendedFrame;
  switch (p.wait.kind) {
    case WaitCondition::Kind::NextFrame:
      return laterFrame;
    case WaitCondition::Kind::ScaledTime:
      return laterFrame && Time::Now() >= p.wait.wakeTime;
    case WaitCondition::Kind::RealTime:
      return laterFrame && Time::UnscaledNow() >= p.wait.wakeTime;
    case WaitCondition::Kind::Until:
      return laterFrame && p.wait.predicate();
    case WaitCondition::Kind::While:
      return laterFrame && !p.wait.predicate();
    case WaitCondition::Kind::PhysicsStep:
      return false;
    case WaitCondition::Kind::Join:
      // Joins skip the frame test, so a parent later in the list can resume in the same pass its
      // child ended. An unknown id counts as ended.
      return FindEntry(p.wait.joinId) == nullptr;
  }
  return false;
}

void RoutineRunner::Resume(Entry& e) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  if (e.ended) {
    // Killed while it ran: the frame could not be destroyed from inside itself.
    if (e.handle) std::exchange(e.handle, {}).destroy();
    return;
  }
  // Tested before done(), which is also true after an exception, so that joined parents see a
  // cancelled routine.
  if (e.handle.promise().error) {
    try {
      std::rethrow_exception(e.handle.promise().error);
    } catch (const std::exception& ex) {
      Log::Error(std::string("routine stopped by an exception: ") + ex.what());
    } catch (...) {
      Log::Error("routine stopped by an unknown exception");
    }
    End(e, true);
    return;
  }
  if (e.handle.done()) End(e, false);
}

void RoutineRunner::End(Entry& e, bool cancelled) {
  if (e.ended) return;
  // Set before the destroy, so a destructor that stops this same routine finds nothing to end.
  e.ended = true;
  if (!e.running && e.handle) std::exchange(e.handle, {}).destroy();
  // Parents joined on this routine learn how it ended.
  for (auto& other : entries_) {
    if (other->ended || !other->handle) continue;
    auto& p = other->handle.promise();
    if (p.wait.kind == WaitCondition::Kind::Join && p.wait.joinId == e.id) p.joinCancelled = cancelled;
  }
}

void RoutineRunner::RunFramePhase() {
  ++phaseDepth_;
  const std::size_t count = entries_.size();  // routines started in this phase wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.ended || e.running) continue;
    if (e.handle.promise().wait.kind == WaitCondition::Kind::PhysicsStep) continue;
    if (IsDue(e)) Resume(e);
  }
  --phaseDepth_;
  Compact();
}

void RoutineRunner::RunPhysicsPhase() {
  ++phaseDepth_;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.ended || e.running) continue;
    // No frame test: two physics phases in one frame can resume a looping routine twice.
    if (e.handle.promise().wait.kind == WaitCondition::Kind::PhysicsStep) Resume(e);
  }
  --phaseDepth_;
  Compact();
}

void RoutineRunner::Compact() {
  // Erasing would shift the indices of a phase still looping; the outermost phase cleans up when
  // the depth is back to 0.
  if (phaseDepth_ > 0) return;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->ended && !e->running; });
}

}  // namespace engine
