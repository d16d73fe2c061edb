#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// A designer list of clips kept together in one data asset.
struct AudioLibrary {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
};
