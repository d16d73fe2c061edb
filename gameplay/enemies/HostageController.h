#pragma once

#include "core/DeathCause.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Collider2D;
}
class NPCEntity;

// A character that must not die: its death, however it comes, loses the level. The first hostage of a
// level pleads in a speech bubble.
class HostageController : public engine::Component {
 public:
  engine::Ref<NPCEntity> entity;
  engine::Ref<engine::AudioSource> onDieAudio;
  engine::ObjectRef BubbleHolder;
  engine::AssetRef<engine::Template> bubblePrefab;
  engine::AssetRef<engine::Template> bubblePrefab_Reversed;
  const engine::AssetRef<engine::Template>* bubbleToInstantiate = nullptr;
  engine::Vec3 targetScale{1, 1, 1};

  void OnCreate() override;
  void OnFirstFrame() override;

  void KillAndDestroyHostage(DeathCause cause);
  void KillHostage();
  void OnBulletHit(engine::Collider2D& bullet);
  void OnHostageKilled();

 private:
  void SetUpBubbleHolder();
  void LeaveBubbleBehind();
  void PlayDieSound();
};
