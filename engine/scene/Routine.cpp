/*
 * Stores what a suspending coroutine waits for in its promise, stamped with the current frame.
 * Timed waits become absolute wake times, fixed at suspension on the scaled or unscaled clock, for
 * the runner to compare later.
 */
#include "engine/scene/Routine.h"

#include "engine/platform/Time.h"

namespace engine {

namespace detail {
void SetWait(Routine::Handle h, WaitCondition wait) {
  h.promise().wait = std::move(wait);
  h.promise().suspendedFrame = Time::FrameCount();
}
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const {
  WaitCondition w = WaitCondition::Of(WaitCondition::Kind::ScaledTime);
  w.wakeTime = Time::Now() + seconds;
  detail::SetWait(h, std::move(w));
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  WaitCondition w = WaitCondition::Of(WaitCondition::Kind::RealTime);
  w.wakeTime = Time::UnscaledNow() + seconds;
  detail::SetWait(h, std::move(w));
}

}  // namespace engine
