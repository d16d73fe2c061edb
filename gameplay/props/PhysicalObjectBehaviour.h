#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A loose object that knocks audibly, louder the harder it is hit; bullets make no knock.
class PhysicalObjectBehaviour : public engine::Component {
 public:
  static constexpr float FULL_VOLUME_SPEED = 20.0f;

  engine::Ref<engine::AudioSource> hitSound;
  float audioVelocityThreshold = 6.0f;

  void OnContactBegin(const engine::Contact2D& contact) override;
};
