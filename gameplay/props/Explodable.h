#pragma once

#include "engine/scene/Component.h"
#include "gameplay/props/PropEvents.h"

// The explosion relay: blasts hand their force to the object, and the template binds the reaction.
class Explodable : public engine::Component {
 public:
  EventVector2 OnExplosionEvent;

  void OnExplosion(engine::Vec2 explosionForce) { OnExplosionEvent.Raise(explosionForce); }
};
