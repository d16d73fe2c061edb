#pragma once

#include "engine/scene/Math.h"

namespace engine {
class Scene;
}

// The player's character as the rock boss and its parts see it.
namespace BossPlayer {

// The origin when the level holds no character.
engine::Vec3 Position(engine::Scene& scene);
// The character was struck: it falls as a ragdoll and the level is lost.
void Kill(engine::Scene& scene);

}  // namespace BossPlayer
