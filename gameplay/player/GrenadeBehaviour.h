/*
 * Holds the settings and running state of a grenade, which OnCreate prepares, Shoot launches, and
 * Tick and contacts drive until it is destroyed. Cluster grenades and their fragments share this
 * one class, told apart by ClusterExplode and ClusterFragment; setAsFragment makes a new grenade
 * into a fragment.
 */
#pragma once

#include "core/ClassWide.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IBullet.h"

class GrenadeCountdown;

// A thrown grenade: counts down and bursts, or bursts on impact; a cluster grenade scatters fragments
// that burst in turn on their first impact.
class GrenadeBehaviour : public IBullet {
 public:
  // Shared by all grenades, fragments included: raised in OnCreate and lowered in OnDestroyed.
  static inline ClassWide<int> GRENADES_EXISTS{0};
  static constexpr int MAX_BLAST_COLLIDERS = 64;
  // Scales a fragment's blast radius and power from its parent's.
  static constexpr float FRAGMENT_FACTOR = 0.3f;
  static constexpr float FRAGMENT_OFFSET = 0.5f;
  static constexpr float FRAGMENT_PUSH = 0.1f;
  // Impact grenades ignore the thrower and their siblings for this long after leaving the hand.
  static constexpr float FRIENDLY_CONTACT_GRACE = 0.5f;
  static constexpr float EXPLOSION_EFFECT_LIFETIME = 2.0f;

  float timeToExplode = 3.0f;
  // Filled from timeToExplode in OnCreate. Elapsed is the difference of the two, so changing just
  // one also shifts the contact grace period.
  float timeLeftToExplode = 0.0f;
  float explosionRadius = 2.0f;
  float explosionPower = 5000.0f;
  float throwRotationSpeed = 180.0f;
  // Relative contact speed that a timed grenade must exceed to play hitAudio.
  float audioCollisionVelocityThreshold = 0.5f;
  bool explodeByCollsion = false;
  bool ClusterExplode = false;
  // Zero or less scatters nothing, even with ClusterExplode set.
  int ClusterNumber = 0;
  bool ClusterFragment = false;
  engine::AssetRef<engine::Template> grenadePrefab;
  engine::AssetRef<engine::Template> explosionPrefab;
  engine::AssetRef<engine::Template> grenadeCountdownPrefab;
  engine::Ref<engine::AudioSource> explosionAudio;
  engine::Ref<engine::AudioSource> hitAudio;
  // Stays set once the blast has begun; setAsFragment clears it.
  bool exploding = false;
  engine::ObjectRef counter;
  engine::Ref<GrenadeCountdown> grenadeCountdown;
  engine::Ref<engine::Rigidbody2D> physicalBody;
  engine::Ref<engine::Camera> camera;

  float TimeLeftToExplode() const { return timeLeftToExplode; }
  engine::Rigidbody2D* PhysicalBody() const { return physicalBody.Get(); }
  void SetPhysicalBody(engine::Rigidbody2D* body) { physicalBody = body; }

  void OnCreate() override;
  void Tick() override;
  void OnContactBegin(const engine::Contact2D& contact) override;
  void OnDestroyed() override;

  void Shoot(engine::Vec3 vector) override;
  void Explode();
  // Bursts at once, whatever time or contact grace is left.
  void OnAnotherGrenadeExplosion() { Explode(); }
  void SetCounterActive(bool active);
  void setAsFragment(const GrenadeBehaviour& parent, float factor);

 private:
  void CreateCountdown();
  void ScatterFragments();
  void PushEverythingInReach();
  void DetachTrails();
  void DestroyWithCounter();
  // Seconds lived so far, since Tick alone runs the time down.
  float Elapsed() const { return timeToExplode - timeLeftToExplode; }

  bool counted = false;
};
