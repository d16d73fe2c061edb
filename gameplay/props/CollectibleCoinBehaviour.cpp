#include "gameplay/props/CollectibleCoinBehaviour.h"

#include <cmath>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/PropEffects.h"

void CollectibleCoinBehaviour::OnCreate() {
  for (engine::GameObject* child : Object().Children())
    if (auto* sprite = child->GetComponentInChildren<engine::SpriteRenderer>(true)) {
      coinSR = sprite;
      break;
    }
  coinsCounter = GetScene().FindObjectOfType<CoinsCounter>();
}

void CollectibleCoinBehaviour::Tick() {
  engine::SpriteRenderer* sprite = coinSR.Get();
  if (!sprite) return;
  // The coin's own x puts neighbours out of step.
  const float phase = static_cast<float>(engine::Time::Now()) + GetTransform().Position().x;
  sprite->GetTransform().SetLocalPosition({0.0f, std::sin(phase) * animationAmplitude, 0.0f});
}

void CollectibleCoinBehaviour::OnZoneEnter(engine::Collider2D& /*other*/) {
  // Two colliders entering in one step collect it once.
  if (IsCollected()) return;
  PropEffects::Spawn(explosionParticles, GetTransform().Position(), Object().Parent());
  DestroyCoin();
}

void CollectibleCoinBehaviour::DestroyCoin() {
  if (IsCollected()) return;
  // A level built before the HUD's canvas finds the counter only now.
  if (!coinsCounter) coinsCounter = GetScene().FindObjectOfType<CoinsCounter>();
  if (CoinsCounter* counter = coinsCounter.Get()) counter->IncrementCounter();
  PropEffects::Spawn(coinTrail, GetTransform().Position());
  GetScene().Destroy(&Object());
}
