/*
 * Reads the running scene to tell when a boss fight can take the next shot and how far the fight
 * has come. BossMoment first demands enabled input and a character at rest, then asks whichever
 * boss controller the scene holds; BossProgress adds up flags and counters from the same
 * controllers. Neither remembers earlier frames, so a caller that wants a steady moment has to
 * poll and count for itself.
 */
#include "BossMoments.h"

#include "core/bosses/IBoss.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/bosses/BossMoneyHeistController.h"
#include "gameplay/bosses/BossRockController.h"
#include "gameplay/bosses/BossRockHand.h"
#include "gameplay/bosses/BossRockHead.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/Luchador.h"
#include "gameplay/player/ThrowingInput.h"

namespace solver {

namespace {

bool InputOn(engine::Scene& scene) {
  if (const ThrowingInput* input = scene.FindObjectOfType<ThrowingInput>()) return input->inputEnable;
  if (const DirectionInput* input = scene.FindObjectOfType<DirectionInput>()) return input->inputEnabled;
  return false;
}

// A part that is neither a hand nor a head leaves the reference empty and so shows no zone.
bool ZoneShown(IBossAttackingPart& part) {
  engine::ObjectRef zone;
  if (auto* hand = dynamic_cast<BossRockHand*>(&part)) zone = hand->dangerZone;
  if (auto* head = dynamic_cast<BossRockHead*>(&part)) zone = head->dangerZone;
  return zone && zone->ActiveInHierarchy() && !zone->IsDestroying();
}

// The part the rock boss fights with now: the first not yet defeated.
IBossAttackingPart* RockPart(engine::Scene& scene) {
  const BossRockController* rock = scene.FindObjectOfType<BossRockController>();
  if (!rock) return nullptr;
  for (IBossAttackingPart* part : rock->AttackingParts())
    if (!part->Defeated()) return part;
  return nullptr;
}

// A thrown character is aimed again only once it has come to rest.
bool CharacterAtRest(engine::Scene& scene) {
  const Luchador* luchador = scene.FindObjectOfType<Luchador>();
  if (!luchador) return false;
  // One limb moving faster than 0.3 is enough to hold the shot back; bodies that are not dynamic
  // are ignored.
  for (const engine::Rigidbody2D* body : luchador->Object().GetComponentsInChildren<engine::Rigidbody2D>())
    if (body->IsDynamic() && body->Velocity().Length() > 0.3f) return false;
  return true;
}

}  // namespace

bool BossMoment(engine::Scene& scene) {
  if (!InputOn(scene) || !CharacterAtRest(scene)) return false;
  if (scene.FindObjectOfType<BossRockController>()) {
    IBossAttackingPart* part = RockPart(scene);
    if (!part || part->HitByPlayer()) return false;
    // Until its punch is ready the part can only be fled from, so the moment is its zone;
    // afterwards it is the finished punch.
    if (!part->PunchReady()) return part->DangerZoneReady() && ZoneShown(*part);
    return part->FinishedPunch();
  }
  if (const BossMoneyHeistController* staged = scene.FindObjectOfType<BossMoneyHeistController>())
    return !staged->IsHit();
  return true;
}

// A rock part with its punch ready adds 1, and 1 more when the punch is finished and the part hit:
// one part with both and one with only the first give 3.
int BossProgress(engine::Scene& scene) {
  int progress = 0;
  if (const BossRockController* rock = scene.FindObjectOfType<BossRockController>())
    for (IBossAttackingPart* part : rock->AttackingParts())
      progress += (part->PunchReady() ? 1 : 0) + (part->FinishedPunch() && part->HitByPlayer() ? 1 : 0);
  if (const BossMoneyHeistController* staged = scene.FindObjectOfType<BossMoneyHeistController>())
    progress += staged->CurrentStage();
  return progress;
}

}  // namespace solver
