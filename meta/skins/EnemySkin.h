#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "meta/skins/SkinElement.h"

namespace Skins {

struct SkinAtlas;

// The looks an enemy or hostage can wear, living and killed.
enum class EnemySkinType {
  Default = 0,
  DefaultKilled = 1,
  Janitor = 2,
  JanitorKilled = 3,
  EnemyCoach = 4,
  EnemyCoachKilled = 5,
  Mascot = 6,
  MascotKilled = 7,
  MascotGuy = 8,
  MascotGuyKilled = 9,
  Medic = 10,
  MedicKilled = 11,
  Security = 12,
  SecurityKilled = 13,
  Hostage = 14,
  HostageKilled = 15,
};

// The body of an enemy or hostage, living or ragdoll: which of the world's looks it wears.
class EnemySkin : public engine::Component {
 public:
  EnemySkinType aliveAtlasType = EnemySkinType::Default;
  EnemySkinType deadAtlasType = EnemySkinType::DefaultKilled;
  std::vector<engine::Ref<SkinElement>> skinElements;
  bool alive = true;

  bool Alive() const { return alive; }
  void SetAlive(bool value) { alive = value; }
  EnemySkinType SkinAtlasType() const { return alive ? aliveAtlasType : deadAtlasType; }

  void OnCreate() override;
  void SetSkin(const SkinAtlas& atlas);
  void InitializeSkinElements();
};

}  // namespace Skins
