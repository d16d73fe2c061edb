/*
 * Counts time down each Tick, refreshing the label until the end event.
 */
#include "engine/ui/CountdownWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Time.h"
#include "engine/ui/Text.h"

namespace engine {

void CountdownWidget::Start() {
  Start(seconds);
}

void CountdownWidget::Start(int wholeSeconds) {
  seconds = std::max(0, wholeSeconds);
  remaining_ = static_cast<float>(seconds);
  running_ = true;
  ShowLabel();
}

int CountdownWidget::RemainingWholeSeconds() const {
  // Rounds up, so 2.5 shows 3; the small offset keeps 3.00005 from showing 4.
  return static_cast<int>(std::ceil(remaining_ - 1e-4f));
}

void CountdownWidget::ShowLabel() {
  if (auto* text = label.Get()) text->SetText(std::to_string(RemainingWholeSeconds()));
}

void CountdownWidget::Tick() {
  if (!running_) return;
  remaining_ -= realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  if (remaining_ > 0.0f) {
    ShowLabel();
    return;
  }
  remaining_ = 0.0f;
  // Cleared before the event, so a listener can call Start again and the new count keeps running.
  running_ = false;
  ShowLabel();
  onEnd.Raise();
}

}  // namespace engine
