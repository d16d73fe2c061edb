#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/props/PropEvents.h"

// An enemy body's bullet zone: hands entering bullets to the owner's bullet-hit operation bound on
// the template, and tells the hub about shots through the head.
class EnemyTriggerCollider : public engine::Component {
 public:
  EventCollider2D OnBulletHitEnemyTrigger;
  engine::Ref<engine::Collider2D> headshotCollider;
  engine::Ref<engine::Collider2D> defaultCollider;
  bool gotShot = false;
  bool canBeKilledWithBullets = true;

  void OnZoneEnter(engine::Collider2D& other) override;
};
