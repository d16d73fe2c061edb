#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Glass that nothing breaks: bullets and hard knocks only make it ring.
class BulletproofGlassBehaviour : public engine::Component {
 public:
  static constexpr float HIT_SPEED = 4.0f;

  engine::Ref<engine::AudioSource> hitGlassSound;

  void OnContactBegin(const engine::Contact2D& contact) override;
  static bool Rings(int otherLayer, float relativeSpeed);
};
