/*
 * Dresses an enemy through two lookups: the world id gives a list of looks, and the enemy's look
 * type gives the atlas within it. The loaded list and the id it belongs to are static, so all
 * setters share them and a reload happens only when a different world is asked for. A failed
 * lookup leaves the enemy's look unchanged.
 */
#include "meta/skins/EnemiesSkinsSetter.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace Skins {

// Starts at -1 so that the first request, for world 1 by default, differs from it and loads.
int EnemiesSkinsSetter::loadedAtlasWorldId = -1;

engine::AssetRef<EnemyAtlasesList>& EnemiesSkinsSetter::LoadedSkinAtlas() {
  // Never destroyed: releasing at exit would reach a resource cache that may be gone already.
  static auto* loaded = new engine::AssetRef<EnemyAtlasesList>();
  return *loaded;
}

void EnemiesSkinsSetter::OnEnemySpawn(engine::GameObject& enemy) {
  // An object without an EnemySkin is passed over silently.
  if (EnemySkin* skin = enemy.GetComponent<EnemySkin>()) SetEnemySkin(*skin, currentWorldId);
}

void EnemiesSkinsSetter::SetEnemySkin(EnemySkin& enemySkin, int worldId) {
  const EnemyAtlasesList* list = GetEnemiesSkinAtlas(worldId);
  if (!list) return;
  // The type depends on the alive flag at this moment, so SetAlive(false) has to come before this
  // call for a killed look.
  const EnemySkinType type = enemySkin.SkinAtlasType();
  const SkinAtlas* atlas = list->GetEnemySkinAtlas(type);
  if (!atlas) {
    engine::Log::Error("the enemy looks of world " + std::to_string(worldId) + " have no look " +
                       std::to_string(static_cast<int>(type)) + " for \"" + enemySkin.Object().Name() + "\"");
    return;
  }
  enemySkin.SetSkin(*atlas);
}

const EnemyAtlasesList* EnemiesSkinsSetter::GetEnemiesSkinAtlas(int worldId) {
  engine::AssetRef<EnemyAtlasesList>& loaded = LoadedSkinAtlas();
  if (worldId != loadedAtlasWorldId) {
    engine::Log::Info("Reloading Enemies Skins Atlas!");
    // The previous world's list is let go before the next is loaded, so a pointer returned earlier
    // must not be kept across a change of world.
    loaded.Release();
    const WorldsVisuals* looks = worldsVisuals.Get();
    const WorldVisuals* visuals = looks ? looks->GetVisuals(worldId) : nullptr;
    if (!looks) engine::Log::Error("the enemy skins setter \"" + Object().Name() + "\" has no world looks");
    loaded.SetPath(visuals ? visuals->enemySkins : std::string());
    loaded.Get();
    // The id is stored even when the world has no looks, so repeated requests for it skip this
    // block and its log lines.
    loadedAtlasWorldId = worldId;
  }
  return loaded.Get();
}

}  // namespace Skins
