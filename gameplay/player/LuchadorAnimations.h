#pragma once

#include "engine/render/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"

// The idle character grows impatient until the player first aims.
class LuchadorAnimations : public engine::Component, public IAimListener {
 public:
  static constexpr const char* IMPATIENT_TRIGGER = "Impatient";

  // The first animator on this object or its children when unset.
  engine::Ref<engine::Animator> animator;
  float impatientDelay = 1.45f;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAimBegin(engine::Vec3 point) override;
  void OnAimUpdate(engine::Vec3 /*point*/) override {}
  void OnAimEnd(engine::Vec3 /*point*/) override {}

 private:
  engine::Routine Impatience();
  bool AnimatorEnabled() const;
};
