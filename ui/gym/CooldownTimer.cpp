/*
 * Counts a duration down by frame time, showing the seconds left and raising `onEnd` once per run.
 */
#include "ui/gym/CooldownTimer.h"

#include <cmath>
#include <string>

#include "engine/platform/Time.h"

void CooldownTimer::StartTimer() {
  remaining = static_cast<float>(duration > 0 ? duration : 0);
  running = true;
  ShowRemaining();
}

void CooldownTimer::Tick() {
  if (!running) return;
  remaining -= engine::Time::DeltaTime();
  if (remaining > 0.0f) {
    ShowRemaining();
    return;
  }
  running = false;
  remaining = 0.0f;
  ShowRemaining();
  onEnd.Raise();
}

void CooldownTimer::ShowRemaining() {
  // Rounded up, so 2.3 shows 3 and 0 appears only at the end.
  if (engine::Text* text = label.Get()) text->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
}
