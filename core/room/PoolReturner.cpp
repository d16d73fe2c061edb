/*
 * Counts the time a copy has been active and hands it back to the factory when its life time is
 * reached; activation restarts the count for reuse.
 */
#include "core/room/PoolReturner.h"

#include "core/room/PrefabsFactory.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"

void PoolReturner::Tick() {
  existingTime += engine::Time::DeltaTime();
  if (lifeTime > existingTime) return;
  if (PrefabsFactory* factory = targetFactory.Get()) factory->ReturnObject(prefabID, Object());
}
