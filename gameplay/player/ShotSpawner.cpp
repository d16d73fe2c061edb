/*
 * Copies a shot template into the scene and hands back its IBullet component, or null after
 * logging an error.
 */
#include "gameplay/player/ShotSpawner.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/IBullet.h"

IBullet* SpawnShot(const engine::AssetRef<engine::Template>& shot, engine::Vec3 at,
                   const engine::GameObject& launcher) {
  const engine::Template* t = shot.Get();
  engine::GameObject* copy = t ? engine::Instantiate(*t, nullptr, at) : nullptr;
  if (!copy) {
    engine::Log::Error("the launcher on \"" + launcher.Name() + "\" has no shot template \"" + shot.Path() +
                       "\"");
    return nullptr;
  }
  // Clears whatever rotation the copy received from its template.
  copy->GetTransform().SetRotation(engine::Quat::Identity());
  if (IBullet* bullet = copy->GetComponent<IBullet>()) return bullet;
  engine::Log::Error("the shot template \"" + shot.Path() + "\" of \"" + launcher.Name() + "\" is no bullet");
  // The copy is already in the scene, so returning null without this would leave an object no
  // caller knows of.
  copy->GetScene().Destroy(copy);
  return nullptr;
}
