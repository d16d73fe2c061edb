#pragma once

#include <vector>

#include "core/audio/HitAudioReciever.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// On a body that makes impact noise: hard enough contacts with the listed layers ask the scene's
// receiver for a sound.
class HitAudioSender : public engine::Component {
 public:
  engine::Ref<HitAudioReciever> audioReciever;
  float hitVelocityTreshold = 6.0f;
  std::vector<int> layerIDs;

  void OnFirstFrame() override;
  void OnContactBegin(const engine::Contact2D& contact) override;

  // Only a speed above the threshold counts.
  bool MakesNoise(float relativeSpeed, int otherLayer) const;
};
