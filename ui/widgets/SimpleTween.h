#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// An eased float run held inside the component that owns it and run on that component's routines.
// A second Start beside a running one runs both; owners that must not overlap test isBusy first.
struct SimpleTween {
  float time = 1.0f;
  float from = 0.0f;
  float to = 1.0f;
  float delay = 0.0f;
  int easeFunction = 0;
  engine::Event<float> update;
  engine::Event<> completed;
  bool isBusy = false;
  engine::RoutineHandle currentRoutine;

  SimpleTween() = default;
  SimpleTween(const SimpleTween&) = delete;
  SimpleTween& operator=(const SimpleTween&) = delete;

  void Start(engine::Component& host);
  void StartReverse(engine::Component& host);
  // Ends the run without a last value or completion; isBusy stays set.
  void Stop(engine::Component& host);
  void ClearUpdateCallbacks() { update.RemoveAllListeners(); }

  float ValueAt(float t) const;

 private:
  engine::Routine Forward();
  engine::Routine Backward();
};
