#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}
class IBullet;

// Makes a launcher's shot: a copy of the template at a world point, unrotated. Nothing, with an error
// naming the launcher, when the template is missing or makes no IBullet (the copy is then removed).
IBullet* SpawnShot(const engine::AssetRef<engine::Template>& shot, engine::Vec3 at,
                   const engine::GameObject& launcher);
