#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"

// The Gun mode's launcher: each release fires one bullet along the aim.
class CharacterBulletShoot : public engine::Component, public IAimListener {
 public:
  engine::AssetRef<engine::Template> bulletPrefab;
  engine::ObjectRef shootPoint;

  void OnAimBegin(engine::Vec3 /*point*/) override {}
  void OnAimUpdate(engine::Vec3 /*point*/) override {}
  void OnAimEnd(engine::Vec3 point) override;
};
