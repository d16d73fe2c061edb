/*
 * Counts roundTime down by the frame's time and shows it as a circle's fill and whole seconds.
 * SetTimer gives the length, and StartTimer and StopTimer only switch the counting. Drawing
 * happens in Tick while it counts, so a newly set time first appears on a tick after StartTimer.
 */
#include "ui/sparehud/UI_Timer.h"

#include <cmath>
#include <string>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_Timer::OnCreate() {
  engine::GameObject* circle = fillCircle.Get();
  if (!circle) return;
  fillAmount = circle->GetComponent<engine::Image>();
  fillText = circle->GetComponentInChildren<engine::Text>();
}

void UI_Timer::Tick() {
  if (!countingTime) return;
  roundTime -= engine::Time::DeltaTime();
  // Held at zero so the last drawing, still made below, shows 0 and not a negative time.
  if (roundTime <= 0.0f) {
    roundTime = 0.0f;
    countingTime = false;
  }
  ShowTime();
}

void UI_Timer::SetTimer(float timeToSet) {
  roundTime = timeToSet;
  maxTime = timeToSet;
}

void UI_Timer::StartTimer() {
  countingTime = true;
}

void UI_Timer::StopTimer() {
  countingTime = false;
}

void UI_Timer::ShowTime() {
  // A timer set to nothing reads as empty rather than dividing by zero.
  const float fill = maxTime > 0.0f ? roundTime / maxTime : 0.0f;
  if (engine::Image* circle = fillAmount.Get()) {
    circle->fillAmount = fill;
    // The limits are strict: of 60 seconds, 30 left still has circleFull, 15 left has circleHalf
    // and 14 left has circleEmpty.
    circle->color = fill < QUARTER ? circleEmpty : fill < HALF ? circleHalf : circleFull;
  }
  if (engine::Text* text = fillText.Get())
    text->SetText(std::to_string(static_cast<int>(std::floor(roundTime))) + "<size=40>s</size>");
}
