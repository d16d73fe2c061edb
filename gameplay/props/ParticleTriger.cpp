/*
 * Polls a key each tick and spawns one copy per press, skipping the placement when Spawn returns
 * null.
 */
#include "gameplay/props/ParticleTriger.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "gameplay/props/PropEffects.h"

void ParticleTriger::Tick() {
  if (!engine::Input::KeyPressed(KEY_A)) return;
  if (engine::GameObject* copy = PropEffects::Spawn(explosionPrefab, {}))
    copy->GetTransform().SetLocalPosition({});
}
