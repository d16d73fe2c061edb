#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SplineGround.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A solid that switches between its real look with a collider and a ghost look without one.
class AppearingPhysicalObject : public engine::Component {
 public:
  engine::SplineProfile appearedSpriteMaterial;
  engine::SplineProfile disappeardSpriteMaterial;
  bool startAppeared = true;
  bool appeared = false;
  engine::Ref<engine::SplineGround> spriteController;
  engine::Ref<engine::Collider2D> collider;

  void OnCreate() override;
  void OnFirstFrame() override;

  void UpdateObject();
  void ToggleAppear();
  void SetAppear(bool appear);
};

// An outline that becomes a real, simulated block on command (once).
class SpawningBlockBehaviour : public engine::Component {
 public:
  engine::SplineProfile SpawnedBlock;
  engine::Ref<engine::SplineGround> sprCtrl;
  engine::Ref<engine::Rigidbody2D> rigThis;

  void OnFirstFrame() override;

  void spawnBlock();
};

// A real block that turns into an outline and stops taking part in physics on command (once).
class DespawningBlockBehaviour : public engine::Component {
 public:
  engine::SplineProfile outlineSprite;
  engine::Ref<engine::SplineGround> sprCtrl;
  engine::Ref<engine::Rigidbody2D> rig;

  void OnFirstFrame() override;

  void DespawnObject();
};
