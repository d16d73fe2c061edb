#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "meta/gym/GymSettings.h"
#include "ui/gym/PowerTypes.h"
#include "ui/gym/UI_Powers.h"

class Luchador;
namespace engine {
class ParticleSystem;
}

// The two gym powers of a Standard level (teleport to a tapped spot, kill a few standing enemies) with
// their charges and cooldowns, and the gym materials picked up in the level until it is won.
class Powers : public engine::Component {
 public:
  PowerTypes currentPower = PowerTypes::None;
  engine::LayerMask raycastMask = engine::ALL_LAYERS;
  engine::LayerMask wrongLayerMask = 0;
  engine::Ref<UI_Powers> ui_Powers;
  engine::AssetRef<GymSettingsCreator> gymData;
  engine::AssetRef<engine::Template> teleportFxPrefab;
  float teleportDelay = 0.5f;
  int teleportUseCount = -1;
  int killAllUseCount = -1;
  int materialCount = 0;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;

  void TeleportPower();
  void KillAllPower();
  void TeleportLoaded();
  void KillAllLoaded();
  void UnlockGym();

  void OnMaterialCollected();
  void OnNextLevel();
  void OnResetLevel();

 private:
  const GymSettings* Settings() const;
  void ShowMaterials(int count) const;
  void ShowUseCounts() const;
  void ClearFirstUnlock();
  bool TryTeleportTo(engine::Vec2 point);
  void StartTeleportCooldown();
  void StartKillAllCooldown();
  engine::Routine MoveCharacter(engine::Vec2 point);
  engine::ParticleSystem* SpawnFx(engine::Vec3 at) const;

  engine::Ref<engine::ParticleSystem> teleportFx;
  engine::Ref<engine::ParticleSystem> arrivalFx;
  engine::Ref<Luchador> luchador;
};
