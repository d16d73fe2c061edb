/*
 * Counts whole seconds down, shows them as text and raises OnCountdownFinished on reaching zero.
 */
#include "ui/discount/CountdownTimer.h"

#include <algorithm>

namespace {

void AppendTwoDigits(std::string& out, int value) {
  if (value <= 9) out += '0';
  out += std::to_string(value);
}

}  // namespace

void CountdownTimer::InitializeCountdown(int seconds) {
  // Without this, a restart would leave two routines taking a second off each time.
  StopRoutine(countdown);
  secondsLeft = seconds;
  UpdateView();
  countdown = StartRoutine(Countdown());
}

void CountdownTimer::UpdateView() {
  if (engine::Text* text = coundownText.Get()) text->SetText(Format(secondsLeft));
}

// A negative duration in the data reads as a finished countdown.
std::string CountdownTimer::Format(int seconds) {
  seconds = std::max(seconds, 0);
  const int hours = seconds / 3600;
  const int minutes = (seconds % 3600) / 60;
  std::string out;
  if (seconds >= 3600) {
    // Below ten hours the hour gets a leading zero: 3725 gives 01:02:05, while 36000 gives
    // 10:00:00.
    if (seconds <= 35999) out += '0';
    out += std::to_string(hours);
    out += Separator;
  }
  AppendTwoDigits(out, minutes);
  out += Separator;
  AppendTwoDigits(out, seconds % 60);
  return out;
}

engine::Routine CountdownTimer::Countdown() {
  while (true) {
    co_await engine::WaitRealtime(1.0f);
    // The wait comes first, so a start at zero or below still finishes only after one second.
    secondsLeft = std::max(secondsLeft - 1, 0);
    UpdateView();
    if (secondsLeft == 0) break;
  }
  OnCountdownFinished.Rise();
}
