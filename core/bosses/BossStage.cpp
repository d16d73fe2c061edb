/*
 * Checks a stage's object handles on each call, so a place or props holder that is unset or gone
 * is passed over instead of being dereferenced.
 */
#include "core/bosses/BossStage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

engine::Vec3 BossStage::Position() const {
  if (!position) return {};
  return position->GetTransform().Position();
}

void BossStage::ActivateObjects(bool activate) const {
  if (stageObjectsHolder) stageObjectsHolder->SetActive(activate);
}

void BossStage::DestroyObjects() const {
  if (stageObjectsHolder) stageObjectsHolder->GetScene().Destroy(stageObjectsHolder.Get());
}
