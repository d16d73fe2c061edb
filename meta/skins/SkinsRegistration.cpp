/*
 * Tells the engine's registry about the skin types under fixed string names. Components go through
 * Register and plain data structs through Record, each with the fields and operations it exposes
 * by name. Fields left out are run-time state or are filled by the components themselves.
 */
#include "meta/skins/SkinsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "meta/skins/CharacterSkin.h"
#include "meta/skins/EnemiesSkinsSetter.h"
#include "meta/skins/EnemyAtlasesList.h"
#include "meta/skins/EnemySkin.h"
#include "meta/skins/SkinChangeEffect.h"
#include "meta/skins/SkinElement.h"
#include "meta/skins/SkinMesh.h"
#include "meta/skins/SkinsManager.h"
#include "meta/skins/SpriteMeshAnimationSkinElement.h"
#include "meta/skins/SpriteMeshInstanceSkinElement.h"

// The quoted names are separate from the C++ identifiers, so renaming a member in code leaves its
// registered name as it was.
void RegisterSkinsComponents(engine::ComponentRegistry& registry) {
  using namespace Skins;
  // The skins list is not a field here because OnCreate loads it from its own resource.
  registry.Register<SkinsManager>("Skins.SkinsManager")
      .Operation("UnlockAllSkins", &SkinsManager::UnlockAllSkins);

  // SkinsList and SkinAtlas describe their fields through VisitFields instead, so they have no
  // entry here.
  registry.Record<SkinMesh>("Skins.SkinMesh")
      .Field("look", &SkinMesh::look)
      .Field("under", &SkinMesh::under)
      .Field("over", &SkinMesh::over);
  // It has no fields, since it looks up its setter on its own object at each use.
  registry.Register<SkinElement>("Skins.SkinElement");
  // The reference may be left unset; OnCreate then takes the sprite mesh found on the same object.
  // The animation element below does likewise with both of its references.
  registry.Register<SpriteMeshInstanceSkinElement>("Skins.SpriteMeshInstanceSkinElement")
      .Field("spriteMesh", &SpriteMeshInstanceSkinElement::spriteMesh);
  registry.Register<SpriteMeshAnimationSkinElement>("Skins.SpriteMeshAnimationSkinElement")
      .Field("spriteMeshAnimation", &SpriteMeshAnimationSkinElement::spriteMeshAnimation)
      .Field("spriteMeshInstance", &SpriteMeshAnimationSkinElement::spriteMeshInstance);
  // An element list supplied here is used as given, because the search for children runs only when
  // it is empty.
  registry.Register<CharacterSkin>("Skins.CharacterSkin")
      .Field("skinElements", &CharacterSkin::skinElements)
      .Operation("EquipCurrentSkinSet", &CharacterSkin::EquipCurrentSkinSet)
      .Operation("InitializeSkinElements", &CharacterSkin::InitializeSkinElements);
  registry.Register<SkinChangeEffect>("Skins.SkinChangeEffect")
      .Field("onSkinChanged", &SkinChangeEffect::onSkinChanged);

  // The alive flag isn't exposed: each body starts alive and SetAlive changes it.
  registry.Register<EnemySkin>("Skins.EnemySkin")
      .Field("aliveAtlasType", &EnemySkin::aliveAtlasType)
      .Field("deadAtlasType", &EnemySkin::deadAtlasType)
      .Field("skinElements", &EnemySkin::skinElements)
      .Operation("InitializeSkinElements", &EnemySkin::InitializeSkinElements);
  registry.Record<EnemyAtlas>("Skins.EnemyAtlas")
      .Field("enemyAtlasType", &EnemyAtlas::enemyAtlasType)
      .Field("skinAtlas", &EnemyAtlas::skinAtlas);
  // Its entries are EnemyAtlas values, the record registered just above.
  registry.Record<EnemyAtlasesList>("Skins.EnemyAtlasesList")
      .Field("enemyAtlases", &EnemyAtlasesList::enemyAtlases);
  // The loaded list and its world id are static and shared between setters, so they are not fields
  // of one component.
  registry.Register<EnemiesSkinsSetter>("Skins.EnemiesSkinsSetter")
      .Field("worldsVisuals", &EnemiesSkinsSetter::worldsVisuals)
      .Field("currentWorldId", &EnemiesSkinsSetter::currentWorldId);
}
