/*
 * Runs one post: it stretches its beam between the two points the wall gives it and switches beam,
 * sparks and sprite on and off by a timer. The wall has to lay the beam and mark the last post
 * before the first frame, when the starting state is applied. After that Tick passes moves back to
 * the wall and counts down to the next switch.
 */
#include "gameplay/props/ElectricWallSegment.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "gameplay/props/ElectricWall.h"
#include "gameplay/props/GuidewayWalker.h"

void ElectricWallSegment::OnCreate() {
  wall = Object().GetComponentInParent<ElectricWall>();
  // A post riding a walker re-lays its beams once it has moved.
  if (auto* walker = Object().GetComponent<GuidewayWalker>())
    walker->WalkerMoved.Connect(this, [this] { WalkerMoved(); });
}

void ElectricWallSegment::OnFirstFrame() {
  if (engine::Material* material = BeamMaterial()) {
    // A random offset per post keeps the beams from animating in step.
    material->SetFloat("_timeOffset", engine::Random::Value() * 1000.0f);
    // The private copy is made after the wall laid the beam, so it takes its own length again.
    UpdateShaderValues();
  }
  SetElectricityActive(!startDisabled);
  // The initial wait lengthens the first phase: with a wait of 2 and an active time of 1, a post
  // that starts live first switches off after 3 seconds.
  timer = startWait + (isActive ? activeTime : inactiveTime);
}

void ElectricWallSegment::Tick() {
  if (requestUpdateTransform)
    if (ElectricWall* owner = wall.Get()) owner->UpdateSegmentAt(segmentIndex);
  if (!changeActiveState) return;
  timer -= engine::Time::DeltaTime();
  if (timer > 0.0f) return;
  SetElectricityActive(!isActive);
  // Chosen after the flip, so the timer takes the length of the phase now beginning.
  timer = isActive ? activeTime : inactiveTime;
}

void ElectricWallSegment::UpdateElectricity(engine::Vec2 start, engine::Vec2 end) {
  engine::SpriteRenderer* beam = electricity.Get();
  if (!beam) return;
  const engine::Vec2 along = end - start;
  // Posts at (0, 0) and (3, 4) give a length of 5, a centre of (1.5, 2) and an angle of about 53
  // degrees. The offset lengthens the sprite about its centre, so half of it goes to each end.
  beam->size.x = along.Length() + electricityGfxOffset;
  engine::Transform& t = beam->GetTransform();
  t.SetPosition({(start + end) * 0.5f, 0.0f});
  t.SetEulerAngles({0.0f, 0.0f, std::atan2(along.y, along.x) * engine::RAD2DEG});
}

void ElectricWallSegment::UpdateShaderValues() {
  engine::Material* material = BeamMaterial();
  // A material is returned only when the beam exists, so the beam needs no second test here.
  if (material) material->SetFloat("_scale", electricity.Get()->size.x);
}

engine::Material* ElectricWallSegment::BeamMaterial() const {
  engine::SpriteRenderer* beam = electricity.Get();
  return beam ? beam->sharedMaterial.get() : nullptr;
}

void ElectricWallSegment::SetAsLastOnOpenPath() {
  isLastOnOpenPath = true;
  if (engine::SpriteRenderer* beam = electricity.Get()) beam->Object().SetActive(false);
}

void ElectricWallSegment::SetElectricityActive(bool active) {
  isActive = active;
  if (engine::ParticleSystem* sparks = sparkParticles.Get()) {
    if (active)
      sparks->Play();
    else
      sparks->Stop();
  }
  // Leaving here keeps the hidden beam of the last post from being switched on again; its sparks
  // above still follow the state.
  if (isLastOnOpenPath) return;
  if (engine::SpriteRenderer* beam = electricity.Get()) beam->Object().SetActive(active);
  if (engine::SpriteRenderer* look = segmentRenderer.Get())
    look->sprite = active ? activeSprite : disabledSprite;
}
