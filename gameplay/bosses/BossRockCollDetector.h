#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"

// Relays the player's character touching a part's collider or leaving its zone.
class BossRockCollDetector : public engine::Component {
 public:
  engine::Event<> OnPlayerHit;
  engine::Event<> OnPlayerLeft;

  void OnContactBegin(const engine::Contact2D& contact) override;
  void OnZoneExit(engine::Collider2D& other) override;
  void Tick() override;
  void OnDeactivate() override { _standingInside = false; }

 private:
  // The standing character overlaps this zone (Box2D does not report it).
  bool _standingInside = false;
};
