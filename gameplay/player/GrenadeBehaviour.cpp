/*
 * Runs a grenade from throw to blast. Tick counts the time down and OnContactBegin sorts out
 * deflectors, sounds and impacts; both can lead to Explode, which scatters fragments, pushes what
 * is near and then destroys the grenade with its counter. Leaving the shot bounds, or an impact
 * grenade touching a barrier, destroys it without a blast. The exploding flag stops a second
 * blast, and creation and destruction keep the shared grenade count.
 */
#include "gameplay/player/GrenadeBehaviour.h"

#include <array>

#include "core/GameData.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/player/BulletPathChanger.h"
#include "gameplay/player/GrenadeCountdown.h"
#include "gameplay/player/ShotBounds.h"
#include "gameplay/player/ThrowSpin.h"
#include "gameplay/props/Explodable.h"
#include "gameplay/props/ParticleDetacher.h"
#include "gameplay/props/PropEffects.h"

void GrenadeBehaviour::OnCreate() {
  physicalBody = GetComponent<engine::Rigidbody2D>();
  ++GRENADES_EXISTS;
  // Pairs this increment with a single decrement in OnDestroyed.
  counted = true;
  timeLeftToExplode = timeToExplode;
  // Impact grenades get no visible countdown, although their timer runs as well.
  if (!explodeByCollsion) CreateCountdown();
  camera = engine::Camera::Main();
}

void GrenadeBehaviour::OnDestroyed() {
  if (counted) --GRENADES_EXISTS;
  counted = false;
}

void GrenadeBehaviour::CreateCountdown() {
  const engine::Template* t = grenadeCountdownPrefab.Get();
  if (!t) return;
  // Made with no parent instead of under the grenade, so DestroyWithCounter has to remove it
  // separately.
  engine::GameObject* made = engine::Instantiate(*t, nullptr, GetTransform().Position());
  if (!made) return;
  counter = made;
  GrenadeCountdown* countdown = made->GetComponent<GrenadeCountdown>();
  grenadeCountdown = countdown;
  if (countdown) countdown->Follow(*this);
}

void GrenadeBehaviour::Shoot(engine::Vec3 vector) {
  if (engine::Rigidbody2D* body = physicalBody.Get()) ThrowSpin::Throw(*body, vector, throwRotationSpeed);
}

void GrenadeBehaviour::Tick() {
  timeLeftToExplode -= engine::Time::DeltaTime();
  // Checked before the timer, so a grenade out of bounds disappears quietly even on the frame its
  // time runs out.
  if (IsOutsideShotBounds(camera.Get(), GetTransform().Position())) {
    DestroyWithCounter();
    return;
  }
  // Impact grenades burst at the end of their countdown too: one that came to rest untouched would
  // keep the room waiting for it.
  if (timeLeftToExplode <= 0.0f) Explode();
}

void GrenadeBehaviour::OnContactBegin(const engine::Contact2D& contact) {
  engine::GameObject& other = contact.OtherObject();
  if (const BulletPathChanger* deflector = other.GetComponentInParent<BulletPathChanger>()) {
    // Keeps the speed and replaces the direction: a grenade arriving at 6 leaves at 6 along the
    // normal, whatever its angle of arrival. The return keeps a deflector from setting off an
    // impact grenade.
    if (engine::Rigidbody2D* body = physicalBody.Get())
      body->SetVelocity(deflector->GetReflectionNormal() * body->Velocity().Length());
    return;
  }
  // From here on only impact grenades are handled; a timed one merely sounds when the hit is fast
  // enough.
  if (!explodeByCollsion) {
    if (engine::AudioSource* source = hitAudio.Get();
        source && contact.RelativeSpeed() > audioCollisionVelocityThreshold)
      source->Play();
    return;
  }
  if (other.Tag() == "Barrier") {
    DestroyWithCounter();
    return;
  }
  if (other.Tag() == "Trampoline") return;
  const int layer = other.Layer();
  if (layer == GameData::PLAYER_LAYER() || layer == GameData::GRENADE_LAYER()) {
    // With a 3 second timer, a touch at 2.6 left means 0.4 elapsed and is ignored, while one at
    // 2.4 left means 0.6 and explodes.
    if (Elapsed() > FRIENDLY_CONTACT_GRACE) Explode();
  } else if (!ClusterFragment || Elapsed() > 0.0f) {
    // A fragment must have ticked at least once, so one that appears already touching something
    // does not burst at that moment.
    Explode();
  }
}

void GrenadeBehaviour::Explode() {
  if (exploding) return;
  // Set before any effect, so a call that returns through OnAnotherGrenadeExplosion during the
  // blast ends at once.
  exploding = true;
  if (ClusterExplode) ScatterFragments();
  PushEverythingInReach();
  DetachTrails();
  AudioIndividualPlayer::CreateIndividualPlayer(explosionAudio.Get());
  DestroyWithCounter();
  PropEffects::SpawnFor(explosionPrefab, GetTransform().Position(), EXPLOSION_EFFECT_LIFETIME);
}

void GrenadeBehaviour::ScatterFragments() {
  // No fragments asked for, or nothing to spread them by.
  if (ClusterNumber <= 0) return;
  const engine::Template* t = grenadePrefab.Get();
  if (!t) return;
  // Whole degrees, so the circle may not divide evenly: 8 fragments stand 45 apart, while 7 stand
  // 51 apart with a last gap of 54.
  const int step = 360 / ClusterNumber;
  const engine::Vec3 centre = GetTransform().Position();
  for (int i = 0; i < ClusterNumber; ++i) {
    engine::GameObject* made = engine::Instantiate(*t, Object().Parent(), centre);
    if (!made) return;
    GrenadeBehaviour* fragment = made->GetComponent<GrenadeBehaviour>();
    // Also switches ClusterExplode off, without which fragments made from a cluster template would
    // scatter again.
    if (fragment) fragment->setAsFragment(*this, FRAGMENT_FACTOR);
    engine::Transform& place = made->GetTransform();
    place.SetPosition(centre);
    // Multiplied from the left to turn about the world z axis on top of the template's own
    // rotation. It has to precede the shift below, which follows the turned right axis.
    place.SetRotation(engine::Quat::AxisAngle({0, 0, 1}, static_cast<float>(i * step)) * place.Rotation());
    place.SetPosition(place.Position() + place.Right() * FRAGMENT_OFFSET);
    // The fragment sits 0.5 from the centre, so the impulse is 0.5 * 0.1, or a twentieth, of this
    // grenade's power: 250 for 5000. The power is the parent's, not the fragment's reduced one.
    if (engine::Rigidbody2D* body =
            fragment ? fragment->PhysicalBody() : made->GetComponent<engine::Rigidbody2D>())
      body->AddForce((place.Position() - centre).XY() * explosionPower * FRAGMENT_PUSH,
                     engine::ForceMode2D::Impulse);
  }
}

void GrenadeBehaviour::PushEverythingInReach() {
  // The array bounds the blast: at most 64 colliders are handled, and further ones feel nothing.
  std::array<engine::Collider2D*, MAX_BLAST_COLLIDERS> hits{};
  const engine::Vec2 centre = GetTransform().Position().XY();
  const int count = engine::PhysicsWorld::Of(GetScene()).OverlapCircleAll(centre, explosionRadius, hits);
  const int bulletLayer = GameData::BULLET_LAYER();
  const int grenadeLayer = GameData::GRENADE_LAYER();
  const int playerLayer = GameData::PLAYER_LAYER();
  for (int i = 0; i < count; ++i) {
    engine::GameObject& other = hits[i]->Object();
    // Not normalised: the farther the object, the harder the push.
    const engine::Vec2 force = (other.GetTransform().Position().XY() - centre) * explosionPower;
    const int layer = other.Layer();
    // Bullets, grenades and players get no direct impulse, but their Explodable is still told
    // below.
    if (layer != bulletLayer && layer != grenadeLayer && layer != playerLayer)
      if (auto* body = other.GetComponent<engine::Rigidbody2D>())
        body->AddForce(force, engine::ForceMode2D::Impulse);
    const auto* grenade = other.GetComponent<GrenadeBehaviour>();
    // Covers the fragments scattered a moment ago, which would otherwise hear of the very blast
    // that made them.
    if (grenade && grenade->ClusterFragment) continue;
    if (auto* relay = other.GetComponent<Explodable>()) relay->OnExplosion(force);
  }
}

void GrenadeBehaviour::DetachTrails() {
  // Done before the grenade is destroyed, as its children would go with it. A detacher on the
  // grenade itself is passed over.
  for (ParticleDetacher* detacher : Object().GetComponentsInChildren<ParticleDetacher>(true))
    if (&detacher->Object() != &Object()) detacher->Detach();
}

void GrenadeBehaviour::DestroyWithCounter() {
  if (engine::GameObject* shown = counter.Get()) GetScene().Destroy(shown);
  GetScene().Destroy(&Object());
}

void GrenadeBehaviour::SetCounterActive(bool active) {
  if (engine::GameObject* shown = counter.Get()) shown->SetActive(active);
}

void GrenadeBehaviour::setAsFragment(const GrenadeBehaviour& parent, float factor) {
  exploding = false;
  explodeByCollsion = true;
  ClusterFragment = true;
  ClusterExplode = false;
  ClusterNumber = 0;
  // With a factor of 0.3, a radius of 2 becomes 0.6 and a power of 5000 becomes 1500.
  explosionRadius = parent.explosionRadius * factor;
  explosionPower = parent.explosionPower * factor;
  timeToExplode = parent.timeToExplode;
  // Both times take the parent's full value, so Elapsed starts from zero and the fragment has a
  // whole countdown to hit something.
  timeLeftToExplode = parent.timeToExplode;
}
