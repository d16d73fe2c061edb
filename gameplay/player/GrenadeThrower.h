#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"
#include "gameplay/player/IThrowIndicator.h"

// The Grenades mode's launcher: each release throws one grenade along the previewed arc.
class GrenadeThrower : public engine::Component, public IAimListener {
 public:
  engine::AssetRef<engine::Template> bulletPrefab;
  engine::ObjectRef throwPoint;
  float throwForce = 0.0f;
  engine::Ref<engine::AudioSource> throwSound;

  engine::Ref<IThrowIndicator> throwIndicator;
  // The grenade template's body, so the preview flies as the grenade will.
  float grenadeMass = 1.0f;
  float grenadeGravityScale = 1.0f;

  void OnCreate() override;

  void OnAimBegin(engine::Vec3 point) override { ShowPreview(point); }
  void OnAimUpdate(engine::Vec3 point) override { ShowPreview(point); }
  void OnAimEnd(engine::Vec3 point) override;

 private:
  void ShowPreview(engine::Vec3 aim);
  void HidePreview();
  void ReadGrenadeBody();
  engine::Vec3 ThrowPosition() const;
};
