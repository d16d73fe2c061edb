/*
 * Runs an enemy that needs two bullet hits: the first is reflected and strips the armour, a later
 * one kills. OnBulletHit chooses the path by hasArmor, which the first frame sets and either the
 * bounce or KillEnemy clears. The bounce also swaps the big body and zone for the small ones and
 * remembers the bullet, so that LeavingAfterBounce can tell the same bullet flying away from a new
 * hit.
 */
#include "gameplay/enemies/ArmoredEnemy.h"

#include "core/GameActions.h"
#include "core/room/ICurrentWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/BulletRagdoll.h"
#include "gameplay/enemies/EnemyTriggerCollider.h"
#include "gameplay/enemies/NPCEntity.h"
#include "meta/skins/EnemiesSkinsSetter.h"
#include "meta/skins/EnemySkin.h"

namespace {

engine::Vec2 Flat(engine::Vec3 v) {
  return {v.x, v.y};
}

void SetActive(const engine::ObjectRef& ref, bool active) {
  if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* component = ref.Get()) component->Object().SetActive(active);
}

}  // namespace

// Takes the place of the base's first frame, so the armoured enemy is never counted by the game room.
void ArmoredEnemy::OnFirstFrame() {
  // The field starts out false, so until this line runs a bullet would take the unarmoured path.
  hasArmor = true;
  DressForWorld();
}

void ArmoredEnemy::DressForWorld() {
  NPCEntity* npc = entity.Get();
  Skins::EnemiesSkinsSetter* setter = npc ? npc->skinSetter.Get() : nullptr;
  if (!setter) return;
  const ICurrentWorld* world = npc->gameController.Get();
  const int worldId = world ? world->CurrentWorldId() : NPCEntity::DEFAULT_WORLD_ID;
  for (Skins::EnemySkin* skin : Object().GetComponentsInChildren<Skins::EnemySkin>(true))
    setter->SetEnemySkin(*skin, worldId);
}

void ArmoredEnemy::OnBulletHit(engine::Collider2D& bullet) {
  engine::Rigidbody2D* body = bullet.AttachedRigidbody();
  if (hasArmor) {
    if (body) BounceOffArmor(*body);
    // Returns even when the bounce found no surface, so a hit that arrives with the armour on
    // never kills.
    return;
  }
  NPCEntity* npc = entity.Get();
  if (!npc || npc->IsDead() || LeavingAfterBounce(bullet, body)) return;
  RagdollFromBullet(*npc, bullet);
  KillEnemy(DeathCause::Bullet);
}

// The unarmoured zone opens while the bounced bullet is still inside it; that bullet is on its way out
// and must not count as a second hit until it comes back.
bool ArmoredEnemy::LeavingAfterBounce(const engine::Collider2D& bullet,
                                      const engine::Rigidbody2D* body) const {
  if (!body || engine::ObjectRef(&bullet.Object()) != bouncedBullet) return false;
  const engine::Vec2 towardEnemy = GetTransform().Position().XY() - body->Position();
  // With the bullet at x = 2, the enemy at x = 0 and a velocity of +5, towardEnemy is -2 and the
  // product -10, so the bullet is leaving.
  return engine::Dot(body->Velocity(), towardEnemy) < 0.0f;
}

// A bullet that is already past the armour when its zone reports it changes nothing.
void ArmoredEnemy::BounceOffArmor(engine::Rigidbody2D& bullet) {
  const engine::Vec2 v = bullet.Velocity();
  const engine::Vec2 p = bullet.Position();
  const float step = engine::Time::FixedDeltaTime();
  const float speed = v.Length();
  if (speed <= 0.0f) return;
  // The ray starts one step behind the bullet and spans two steps. At speed 10 with a step of 0.02
  // it starts 0.2 back and is 0.4 long. The check above keeps v / speed from dividing by zero.
  const engine::RaycastHit2D hit =
      engine::PhysicsWorld::Of(GetScene()).Raycast(p - v * step, v / speed, speed * step * 2.0f, triggerMask);
  if (!hit) return;
  // Mirrors the velocity about the surface: v = (10, 0) against the normal (-1, 0) gives (-10, 0).
  bullet.SetVelocity(v - hit.normal * (2.0f * engine::Dot(v, hit.normal)));
  // Stored before the small zone opens below, because that zone may report this same bullet.
  bouncedBullet = &bullet.Object();
  SetActive(bigDude, false);
  SetActive(smallDude, true);
  if (NPCEntity* npc = entity.Get()) npc->SpawnHitAnimation(p);
  ThrowOffArmor();
  hasArmor = false;
  SetActive(Trigger_Big, false);
  SetActive(Trigger_Small, true);
  GameActions::OnArmoredGuyUndressed.Invoke();
}

void ArmoredEnemy::ThrowOffArmor() {
  if (engine::AudioSource* sound = suitTakedownSound.Get()) sound->Play();
  engine::GameObject* parts = armorParts.Get();
  if (!parts) return;
  parts->SetActive(true);
  parts->SetParent(nullptr);
  const engine::Vec2 centre = Flat(GetTransform().Position());
  for (engine::Rigidbody2D* piece : parts->GetComponentsInChildren<engine::Rigidbody2D>()) {
    const engine::Vec2 away = Flat(piece->GetTransform().Position()) - centre;
    // A piece exactly at the centre has no direction to be pushed in.
    if (away.Length() <= 0.0f) continue;
    piece->AddForce(away.Normalized() * armorDecompositionForce);
  }
}

void ArmoredEnemy::KillEnemy(DeathCause cause) {
  // A death that did not come through OnBulletHit can find the armour still on, so it is shed here
  // first.
  if (hasArmor) {
    ThrowOffArmor();
    hasArmor = false;
  }
  EnemyController::KillEnemy(cause);
}
