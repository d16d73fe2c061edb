/*
 * Casts a ray from the emitter in each physics step and stretches the beam to what it hits.
 * SetBeamSize keeps the sprites, the end particles and the collider at the same length, so what is
 * drawn is also what triggers OnZoneEnter. Anything entering with a LaserEffector gets one of two
 * events, chosen by PerformExplosion. A class-wide flag lets a single laser claim the idle sound.
 */
#include "gameplay/props/LaserBehaviour.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void LaserEffector::OnLaserEnter(bool explosion) {
  if (explosion)
    OnLaserExplosionAction.Raise();
  else
    OnLaserEnterAction.Raise();
}

void LaserEffector::DestroyGameObject() {
  GetScene().Destroy(&Object());
}

void LaserBehaviour::OnFirstFrame() {
  UpdateBeamSize();
  PlayInteractionSound();
}

void LaserBehaviour::UpdateBeamSize() {
  engine::GameObject* emitterObject = beamTransform.Get();
  if (!emitterObject) return;
  // The beam points along the emitter's negative up axis, so turning the emitter turns the ray.
  const engine::Transform* emitter = &emitterObject->GetTransform();
  // Trigger zones (a character's bullet zone, another beam) do not stop light.
  const engine::RaycastHit2D hit =
      engine::PhysicsWorld::Of(GetScene())
          .Raycast(emitter->Position().XY(), -emitter->Up().XY(), maxBeamSize, {beamLayerMask, false});
  if (!hit)
    SetBeamSize(maxBeamSize);
  else if (hit.distance != BeamDistance())
    SetBeamSize(hit.distance);
}

float LaserBehaviour::BeamDistance() const {
  const engine::SpriteRenderer* beam = beamSpriteRenderer.Get();
  return beam ? beam->size.y : 0.0f;
}

void LaserBehaviour::SetBeamSize(float distance) {
  for (engine::SpriteRenderer* sprite : {beamSpriteRenderer.Get(), shineSpriteRenderer.Get()})
    if (sprite) sprite->size.y = distance;
  if (engine::GameObject* end = laserEndParticles.Get())
    end->GetTransform().SetLocalPosition({0.0f, -distance, 0.0f});
  if (engine::BoxCollider2D* box = beamCollider.Get()) {
    box->SetSize({box->Size().x, distance});
    // A box grows both ways from its centre, so it is moved down by half: length 10 with offset -5
    // covers 0 to -10.
    box->SetOffset({box->Offset().x, -distance / 2.0f});
  }
}

void LaserBehaviour::PlayInteractionSound() {
  // Tried once, on the first frame, so a laser that finds the sound taken stays silent even after
  // it is given back.
  if (InteractionSoundPlaying) return;
  InteractionSoundPlaying = true;
  holdsSound = true;
  if (engine::AudioSource* sound = laserCollisionIdleSound.Get()) sound->Play();
}

// Only the laser that claimed the sound gives it back, so a silent one going away leaves it playing.
void LaserBehaviour::StopSoundPlaying() {
  if (!holdsSound) return;
  holdsSound = false;
  InteractionSoundPlaying = false;
}

void LaserBehaviour::OnZoneEnter(engine::Collider2D& other) {
  // Objects without an effector may cross the beam and nothing happens.
  if (auto* effector = other.Object().GetComponent<LaserEffector>()) effector->OnLaserEnter(PerformExplosion);
}
