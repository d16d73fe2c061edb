#pragma once

#include <string>

#include "core/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

// Whole seconds counted down on real time, so a paused game does not stop an offer running out.
class CountdownTimer : public engine::Component {
 public:
  static constexpr char Separator = ':';

  engine::Ref<engine::Text> coundownText;
  Observable::Subject<> OnCountdownFinished;

  void InitializeCountdown(int seconds);
  void UpdateView();
  int SecondsLeft() const { return secondsLeft; }

  // "mm:ss", or "hh:mm:ss" from an hour up.
  static std::string Format(int seconds);

 private:
  engine::Routine Countdown();

  int secondsLeft = 0;
  engine::RoutineHandle countdown;
};
