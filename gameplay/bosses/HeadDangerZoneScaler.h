#pragma once

#include <functional>

#include "engine/scene/Component.h"

// Stretches the head's danger zone toward the player's character until its trigger reaches it.
class HeadDangerZoneScaler : public engine::Component {
 public:
  static constexpr float GROWTH_PER_FRAME = 0.1f;
  static constexpr float REACH_MARGIN = 0.2f;

  void StartScaleToPlayer(std::function<void()> onScaledCallback);
  void Tick() override;
  void OnZoneEnter(engine::Collider2D& other) override;
  bool Scaling() const { return _scale; }

 private:
  void Reached();
  void GrowBy(float amount);

  bool _scale = false;
  std::function<void()> _onScaledCallback;
};
