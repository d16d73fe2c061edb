/*
 * Shows one random wound picture when a bullet enters its trigger box, and sprays blood with it.
 * OnCreate prepares the box and hides the pictures, OnZoneEnter filters for bullets, and
 * EnableWound makes the choice, which other code may also request without particles.
 */
#include "gameplay/enemies/EnemyWound.h"

#include "core/GameData.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

using namespace engine;

void EnemyWound::OnCreate() {
  EnsureTriggerZone();
  for (const auto& ref : woundRenderers)
    if (SpriteRenderer* picture = ref.Get()) picture->Object().SetActive(false);
}

// What the authoring step does when the component is first put on an object: a wound is a trigger box.
void EnemyWound::EnsureTriggerZone() {
  auto* box = GetComponent<BoxCollider2D>();
  if (!box) box = Object().AddComponent<BoxCollider2D>();
  box->SetTrigger(true);
}

void EnemyWound::OnZoneEnter(Collider2D& other) {
  const int bulletLayer = GameData::BULLET_LAYER();
  // A negative bullet layer is refused first, so it can never count as a match.
  if (!reactOnBullet || bulletLayer < 0 || other.Object().Layer() != bulletLayer) return;
  EnableWound(true);
}

void EnemyWound::EnableWound(bool withParticles) {
  // The choice is made once: after it, further hits change neither the picture nor the blood.
  if (chosen_ || woundRenderers.empty()) return;
  const int index = Random::Range(0, static_cast<int>(woundRenderers.size()));
  chosen_ = true;
  activeWound = woundRenderers[static_cast<std::size_t>(index)];
  if (SpriteRenderer* picture = activeWound.Get()) picture->Object().SetActive(true);
  if (withParticles) SprayBlood();
}

void EnemyWound::SprayBlood() {
  const BloodPartcilesObject* list = bloodPartcilesList.Get();
  const Template* effect = list ? list->GetRandomPrefab() : nullptr;
  if (!effect) return;
  const Vec3 at = GetTransform().Position();
  // Spawned without a parent, so the spray stays where the wound was instead of following the
  // body.
  GameObject* spray = Instantiate(GetScene(), *effect, nullptr, &at);
  if (!spray) return;
  spray->GetTransform().SetRotation(Quat::Identity());
  if (auto* particles = spray->GetComponentInChildren<ParticleSystem>()) particles->Play(true);
  GetScene().Destroy(spray, BLOOD_LIFETIME);
}

// Hides the picture but leaves chosen_ set, so a later EnableWound does not pick another.
void EnemyWound::DisableWound() {
  if (SpriteRenderer* picture = activeWound.Get()) picture->Object().SetActive(false);
}
