/*
 * Creates effect copies from templates and, in two variants, schedules their destruction. SpawnFor
 * and SpawnParticles both build on Spawn and pass its null on, so callers have to check the result
 * before using it.
 */
#include "gameplay/props/PropEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace PropEffects {

engine::GameObject* Spawn(const engine::AssetRef<engine::Template>& effect, engine::Vec3 position,
                          engine::GameObject* parent) {
  // An unset reference returns before any lookup; the second check covers one that is set but
  // yields no template.
  if (effect.Empty()) return nullptr;
  const engine::Template* t = effect.Get();
  if (!t) return nullptr;
  return engine::Instantiate(*t, parent, position);
}

engine::GameObject* SpawnFor(const engine::AssetRef<engine::Template>& effect, engine::Vec3 position,
                             float seconds) {
  engine::GameObject* copy = Spawn(effect, position);
  // The copy is already scheduled for destruction when it is returned, so callers must not keep
  // the pointer beyond that time.
  if (copy) copy->GetScene().Destroy(copy, seconds);
  return copy;
}

engine::GameObject* SpawnParticles(const engine::AssetRef<engine::Template>& effect, engine::Vec3 position,
                                   engine::GameObject* parent) {
  engine::GameObject* copy = Spawn(effect, position, parent);
  if (!copy) return nullptr;
  // The first system found sets the lifetime; a longer one elsewhere in the effect does not extend
  // it.
  const auto* particles = copy->GetComponentInChildren<engine::ParticleSystem>(true);
  // An effect without particles has no duration to wait for.
  copy->GetScene().Destroy(copy, particles ? particles->duration : 0.0f);
  return copy;
}

}  // namespace PropEffects
