/*
 * Finds the player's character in a scene, tells where it is and whether it overlaps a collider,
 * and carries out its death. The character is searched for afresh on each call, so no state is
 * kept between calls. Both overlap tests measure the distance to the character's solid colliders
 * on the player layer, where a negative distance means an overlap.
 */
#include "gameplay/bosses/BossPlayer.h"

#include "core/GameActions.h"
#include "core/GameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/CharacterThrower.h"
#include "gameplay/player/Luchador.h"

namespace BossPlayer {
namespace {

bool MovesDynamically(const engine::Collider2D& collider) {
  // A collider without a rigidbody counts as not dynamic.
  const engine::Rigidbody2D* body = collider.AttachedRigidbody();
  return body && body->IsDynamic();
}

}  // namespace

engine::Vec3 Position(engine::Scene& scene) {
  const Luchador* luchador = scene.FindObjectOfType<Luchador>();
  return luchador ? luchador->GetTransform().Position() : engine::Vec3{};
}

void Kill(engine::Scene& scene) {
  if (Luchador* luchador = scene.FindObjectOfType<Luchador>())
    if (CharacterThrower* thrower = luchador->Object().GetComponentInChildren<CharacterThrower>(true))
      thrower->StartRagdoll();
  // Raised even when no character was found, so the level is lost either way.
  GameActions::OnPlayerDie.Rise();
}

Touch StandingTouch(const engine::Collider2D& part) {
  if (!part.HasShapes() || MovesDynamically(part)) return Touch::Reported;
  engine::Scene& scene = part.GetScene();
  const Luchador* luchador = scene.FindObjectOfType<Luchador>();
  if (!luchador) return Touch::Apart;
  const engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
  const int partLayer = part.Object().Layer();
  bool standing = false;
  for (const engine::Collider2D* body : luchador->Object().GetComponentsInChildren<engine::Collider2D>()) {
    const int layer = body->Object().Layer();
    if (body->IsTrigger() || !body->HasShapes() || layer != GameData::PLAYER_LAYER()) continue;
    if (MovesDynamically(*body)) continue;
    // Set before the layer check: a standing body on a layer that ignores the part still means the
    // character stands, so the answer is Apart and not Reported.
    standing = true;
    if (!world.Layers().Collides(partLayer, layer)) continue;
    const engine::ColliderDistance2D gap = world.Distance(part, *body);
    // A gap of -0.1 is an overlap; a gap of 0 is mere touching and does not count.
    if (gap.isValid && gap.distance < 0.0f) return Touch::Overlapping;
  }
  return standing ? Touch::Apart : Touch::Reported;
}

bool StillInside(const engine::Collider2D& zone) {
  if (!zone.HasShapes()) return false;
  engine::Scene& scene = zone.GetScene();
  const Luchador* luchador = scene.FindObjectOfType<Luchador>();
  if (!luchador) return false;
  const engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
  for (const engine::Collider2D* body : luchador->Object().GetComponentsInChildren<engine::Collider2D>()) {
    // Unlike in StandingTouch, dynamic bodies are kept, since the limbs of a thrown character must
    // count too.
    if (body->IsTrigger() || !body->HasShapes() || !body->Enabled()) continue;
    if (body->Object().Layer() != GameData::PLAYER_LAYER() || !body->Object().ActiveInHierarchy()) continue;
    const engine::ColliderDistance2D gap = world.Distance(zone, *body);
    if (gap.isValid && gap.distance < 0.0f) return true;
  }
  return false;
}

}  // namespace BossPlayer
