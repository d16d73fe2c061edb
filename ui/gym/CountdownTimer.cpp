/*
 * Counts down frame by frame after StartTimer, keeps the label current and signals the end once.
 */
#include "ui/gym/CountdownTimer.h"

#include <cmath>
#include <string>

#include "engine/platform/Time.h"

void CountdownTimer::StartTimer() {
  remaining = static_cast<float>(duration > 0 ? duration : 0);
  running = true;
  ShowRemaining();
}

void CountdownTimer::Tick() {
  if (!running) return;
  remaining -= engine::Time::DeltaTime();
  if (remaining > 0.0f) {
    ShowRemaining();
    return;
  }
  // Cleared before `onEnd` is raised, so a handler may call StartTimer without its new run being
  // overwritten.
  running = false;
  remaining = 0.0f;
  ShowRemaining();
  onEnd.Raise();
}

void CountdownTimer::ShowRemaining() {
  if (engine::Text* text = label.Get()) text->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
}
