/*
 * Runs a float between two ends as a routine on the host, raising update as it goes and completed
 * at the end. The start methods raise the first value themselves, so listeners have it during the
 * forward run's delay.
 */
#include "ui/widgets/SimpleTween.h"

#include "engine/platform/Time.h"
#include "ui/widgets/EaseFunctions.h"

float SimpleTween::ValueAt(float t) const {
  return from + (to - from) * Ease(easeFunction, t / time);
}

void SimpleTween::Start(engine::Component& host) {
  update.Raise(from);
  currentRoutine = host.StartRoutine(Forward());
}

void SimpleTween::StartReverse(engine::Component& host) {
  update.Raise(to);
  currentRoutine = host.StartRoutine(Backward());
}

void SimpleTween::Stop(engine::Component& host) {
  if (currentRoutine) host.StopRoutine(currentRoutine);
}

engine::Routine SimpleTween::Forward() {
  isBusy = true;
  float t = 0.0f;
  while (t < delay) {
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  t = 0.0f;
  // A time of zero skips the loop, and with it the division in ValueAt.
  while (t < time) {
    update.Raise(ValueAt(t));
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  update.Raise(to);
  completed.Raise();
  isBusy = false;
  currentRoutine = {};
}

engine::Routine SimpleTween::Backward() {
  isBusy = true;
  float t = 0.0f;
  while (t < time) {
    // The eased fraction is flipped: from 0 to 10, an eased 0.25 gives 7.5.
    update.Raise(from + (to - from) * (1.0f - Ease(easeFunction, t / time)));
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  update.Raise(from);
  completed.Raise();
  isBusy = false;
  currentRoutine = {};
}
