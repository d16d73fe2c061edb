#pragma once

#include "core/bosses/IBoss.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"

// The banner that opens a boss level: it scales in and out, brings the boss music, shakes the camera
// for the rock boss and then lets the boss fight. Levels without a boss never see it.
class UI_BossFightPanel : public engine::Component {
 public:
  static constexpr float SCALE_TIME = 1.0f;
  static constexpr float HOLD_TIME = 1.0f;
  static constexpr float SHAKE_SPEED = 10.0f;
  static constexpr float SHAKE_RANGE = 0.1f;
  static constexpr float SHAKE_TIME = 2.8f;
  static constexpr float FIGHT_AFTER_SHAKE = 1.5f;

  void OnFirstFrame() override;
  IBoss* Boss() const { return _boss.Get(); }

 private:
  void OnScaledUp();
  void OnScaledDown();
  engine::Routine HidePanel();
  engine::Routine OnScaleDownCor();
  void ShakeCamera();

  engine::Ref<IBoss> _boss;
  engine::Vec3 authoredScale{1.0f, 1.0f, 1.0f};
};
