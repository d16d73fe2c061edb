/*
 * Runs two event schedules: one chains delayed calls by name, each event booking the next, the
 * other loops inside a routine.
 */
#include "gameplay/props/TimeTrigger.h"

// The next call is scheduled before the event goes out, so a listener's own scheduling replaces it.
void TimeTrigger::EnableTrigger() {
  if (riseOnStart)
    RiseEvent();
  else
    Invoke("RiseEvent", initialDelay);
}

void TimeTrigger::RiseEvent() {
  // With alwaysRise set no down is booked here, so the chain ends at this rise.
  if (!alwaysRise) Invoke("DownEvent", enableTime);
  OnTriggerRise.Raise();
}

void TimeTrigger::DownEvent() {
  Invoke("RiseEvent", cooldownTime);
  OnTriggerDown.Raise();
}

void TimeTrigger::InterruptOnDownEvent() {
  // Without the cancel the pending DownEvent would still fire after the interruption.
  CancelInvoke();
  Invoke("RiseEvent", cooldownTime);
}

void PropsTimeTrigger::OnFirstFrame() {
  // The routine waits on these copies, so they are filled before it can start.
  delayWait = startDelay;
  intervalWait = intervalTime;
  if (startOnAwake) StartTriggering();
}

void PropsTimeTrigger::StartTriggering() {
  routine_ = StartRoutine(Triggering());
}

void PropsTimeTrigger::StopTriggering() {
  StopRoutine(routine_);
}

engine::Routine PropsTimeTrigger::Triggering() {
  co_await engine::WaitSeconds(delayWait);
  for (;;) {
    timeTriggerEvent.Raise();
    co_await engine::WaitSeconds(intervalWait);
  }
}
