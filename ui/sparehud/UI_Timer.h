#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A round timer: a circle that empties and changes colour as the time runs out, with the seconds left
// written below it. Counts on game time, only after StartTimer.
class UI_Timer : public engine::Component {
 public:
  static constexpr float HALF = 0.5f;
  static constexpr float QUARTER = 0.25f;

  engine::Color circleFull{0.176f, 0.627f, 0.353f, 1.0f};
  engine::Color circleHalf{1.0f, 0.765f, 0.0f, 1.0f};
  engine::Color circleEmpty{0.902f, 0.224f, 0.275f, 1.0f};
  engine::ObjectRef fillCircle;
  float roundTime = 0.0f;
  float maxTime = 0.0f;
  bool countingTime = false;
  engine::Ref<engine::Text> fillText;
  engine::Ref<engine::Image> fillAmount;

  float RoundTime() const { return roundTime; }
  bool CountingTime() const { return countingTime; }

  void OnCreate() override;
  void Tick() override;

  void SetTimer(float timeToSet);
  void StartTimer();
  void StopTimer();

 private:
  void ShowTime();
};
