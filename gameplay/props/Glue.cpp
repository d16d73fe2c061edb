/*
 * Ties bodies that enter the zone to this object's own body and frees the player's when a throw is
 * announced. OnZoneEnter sorts bodies by layer and hands them to one of two attachers, which
 * differ in their longest joint length. The resulting joints are kept in separate lists, because a
 * throw releases just the player's. DetachPlayerJoints also stamps the time that OnZoneEnter
 * checks for its cooldown.
 */
#include "gameplay/props/Glue.h"

#include <cmath>

#include "core/Observable.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/CharacterThrower.h"
#include "gameplay/props/PropEffects.h"

namespace {
// Used for both Add and Remove, so the two name the same object and method.
Observable::Callback<> ThrowCallback(Glue* glue) {
  return Observable::Callback<>::Of(glue, &Glue::DetachPlayerJoints);
}
}  // namespace

float Glue::Now() {
  return static_cast<float>(engine::Time::TimeSinceSceneLoad());
}

void Glue::OnCreate() {
  localBody = GetComponent<engine::Rigidbody2D>();
  // The attachers take the parent body here, so `localBody` has to be fetched first.
  playerJointsAttacher = JointsAttacher(MAX_JOINT_DISTANCE, DISTANCE_SCALE, localBody.Get());
  connectedJointsAttacher = JointsAttacher(OTHER_MAX_JOINT_DISTANCE, DISTANCE_SCALE, localBody.Get());
}

void Glue::OnActivate() {
  CharacterThrower::onCharacterThrowed.Add(ThrowCallback(this));
}

void Glue::OnDeactivate() {
  CharacterThrower::onCharacterThrowed.Remove(ThrowCallback(this));
}

void Glue::OnZoneEnter(engine::Collider2D& other) {
  // The cooldown holds back every body, not just the player's. As `lastThrowTime` starts at 0, it
  // also covers the first 0.1 seconds after loading.
  if (std::fabs(Now() - lastThrowTime) < COOLDOWN) return;
  engine::GameObject& owner = other.Object();
  engine::Rigidbody2D* body = owner.GetComponent<engine::Rigidbody2D>();
  const engine::LayerMask layer = engine::LayerBit(owner.Layer());
  const bool isPlayer = (layer & playerLayer) != 0;
  // The player's layer must be in `connectionLayer` as well, since this test precedes the player
  // branch.
  if ((layer & connectionLayer) == 0 || !body) return;
  if (isPlayer) {
    // A fourth player body is turned away before the effects, so it makes no splash or sound.
    if (playerJoints.size() >= static_cast<std::size_t>(MAX_JOINTS)) return;
    AttachPlayerBody(*body, other);
  } else {
    AttachBody(*body, other);
  }
  SpawnEffects(*body);
}

void Glue::AttachPlayerBody(engine::Rigidbody2D& body, const engine::Collider2D& collider) {
  if (engine::DistanceJoint2D* joint = playerJointsAttacher.AttachBody(body, collider))
    playerJoints.emplace_back(joint);
}

void Glue::AttachBody(engine::Rigidbody2D& body, const engine::Collider2D& collider) {
  if (engine::DistanceJoint2D* joint = connectedJointsAttacher.AttachBody(body, collider))
    connectedJoints.emplace_back(joint);
}

void Glue::DetachPlayerJoints() {
  for (const engine::Ref<engine::Joint2D>& ref : playerJoints)
    if (engine::Joint2D* joint = ref.Get()) {
      joint->SetEnabled(false);  // lets go before the launch's next physics step
      GetScene().Destroy(joint);
    }
  // Emptying the list frees all three places for the next catch.
  playerJoints.clear();
  lastThrowTime = Now();
}

void Glue::SpawnEffects(const engine::Rigidbody2D& body) {
  engine::GameObject* splash = PropEffects::SpawnParticles(particlesPrefab, {body.Position(), 0.0f});
  if (splash) splash->GetTransform().SetRotation(GetTransform().Rotation());
  if (engine::AudioSource* sound = glueSound.Get()) sound->Play();
}
