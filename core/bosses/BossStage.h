#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// One stage of a boss level: where a staged boss stands and the props that exist only meanwhile.
struct BossStage {
  engine::ObjectRef position;
  bool changeRotation = false;
  engine::ObjectRef stageObjectsHolder;

  // The origin when the stage has no place set.
  engine::Vec3 Position() const;
  bool ChangeRotation() const { return changeRotation; }
  void ActivateObjects(bool activate) const;
  // Destroying a holder that is already gone does nothing.
  void DestroyObjects() const;
};
