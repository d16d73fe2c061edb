#pragma once

#include <memory>
#include <vector>

#include "core/Observable.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"
#include "gameplay/player/ThrowIndicatorCompount.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
}  // namespace engine
class Ragdoll2D;

// The Standard mode's launcher: on release the character throws itself into the level as a ragdoll.
// Trampolines and bosses launch or drop it the same way without an aim.
class CharacterThrower : public engine::Component, public IAimListener {
 public:
  // Raised at every launch; the level's glue lets go.
  static inline Observable::Event<> onCharacterThrowed;

  engine::ObjectRef shootPoint;
  float throwForce = 0.0f;
  std::vector<engine::ObjectRef> onThrowDisable;
  std::vector<std::shared_ptr<engine::AudioClip>> jumpSounds;
  engine::Ref<engine::AudioSource> jumpAudioSource;

  engine::Ref<Ragdoll2D> ragdoll;
  engine::Ref<engine::Rigidbody2D> rigidBody;
  engine::Ref<engine::Animator> animator;
  ThrowIndicatorCompount throwTrajectory;

  void OnCreate() override;

  void OnAimBegin(engine::Vec3 point) override { ShowPreview(point); }
  void OnAimUpdate(engine::Vec3 point) override { ShowPreview(point); }
  void OnAimEnd(engine::Vec3 point) override;

  void ThrowCharacter(engine::Vec2 force, engine::Vec2 position);
  // Drops the character as a ragdoll without a push.
  void StartRagdoll();

 private:
  void ShowPreview(engine::Vec3 aim);
  void DisableOnThrowObjects();
  // The standing character is posed in place; only a dynamic root carries the jointed body.
  void MakeRootDynamic();
  void PlayJumpSound();
  void DisableAnimator();
  engine::Vec3 ShootPosition() const;
};
