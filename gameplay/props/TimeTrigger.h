#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"

// Raises a rise and a down event on a schedule: first after a delay, then up and down in turn.
class TimeTrigger : public engine::Component {
 public:
  bool riseOnStart = false;
  bool alwaysRise = false;
  float initialDelay = 0.0f;
  float enableTime = 1.0f;
  float cooldownTime = 1.0f;
  engine::Event<> OnTriggerRise;
  engine::Event<> OnTriggerDown;

  void OnFirstFrame() override { EnableTrigger(); }

  void EnableTrigger();
  void DisableTrigger() { CancelInvoke(); }
  void RiseEvent();
  void DownEvent();
  // Skips the pending down: the next rise comes a cooldown from now.
  void InterruptOnDownEvent();
};

// Raises one event at a steady interval once started.
class PropsTimeTrigger : public engine::Component {
 public:
  engine::Event<> timeTriggerEvent;
  bool startOnAwake = false;
  float startDelay = 0.0f;
  float intervalTime = 1.0f;
  float delayWait = 0.0f;
  float intervalWait = 0.0f;

  void OnFirstFrame() override;

  void StartTriggering();
  void StopTriggering();

 private:
  engine::Routine Triggering();
  engine::RoutineHandle routine_;
};
