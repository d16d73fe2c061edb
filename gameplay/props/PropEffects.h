#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}

// Creating the short-lived effect copies that props leave behind.
namespace PropEffects {

// Creates the template at `position` (unrotated) under `parent`; null when none is set or it cannot be built.
engine::GameObject* Spawn(const engine::AssetRef<engine::Template>& effect, engine::Vec3 position,
                          engine::GameObject* parent = nullptr);
// As Spawn, then destroyed after `seconds`.
engine::GameObject* SpawnFor(const engine::AssetRef<engine::Template>& effect, engine::Vec3 position,
                             float seconds);
// As Spawn, then destroyed once the first particle system in it has run its main duration.
engine::GameObject* SpawnParticles(const engine::AssetRef<engine::Template>& effect, engine::Vec3 position,
                                   engine::GameObject* parent = nullptr);

}  // namespace PropEffects
