/*
 * Describes the rock boss's components to the engine's registry by pairing type, field and
 * operation names with C++ types and members. RegisterBossesComponents is the entry point and
 * calls both helpers, first for the controller and the tutorial, then for the detector, the zone
 * scaler and the attacking parts. The name strings are separate from the identifiers, so renaming
 * a member in C++ does not change the name it is registered under.
 */
#include "gameplay/bosses/BossesRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/bosses/BossRockCollDetector.h"
#include "gameplay/bosses/BossRockController.h"
#include "gameplay/bosses/BossRockHand.h"
#include "gameplay/bosses/BossRockHead.h"
#include "gameplay/bosses/BossRockTutorial.h"
#include "gameplay/bosses/HeadDangerZoneScaler.h"

namespace {

void RegisterRockBoss(engine::ComponentRegistry& r) {
  // Fields are bound through member pointers, so a member that is removed or renamed breaks the
  // build here instead of failing at run time.
  r.Register<BossRockController>("BossRockController")
      .Field("deathSounds", &BossRockController::deathSounds)
      .Field("bigDeathSounds", &BossRockController::bigDeathSounds)
      .Field("enemyDeathSound", &BossRockController::enemyDeathSound)
      .Field("timeBetwAttacks", &BossRockController::timeBetwAttacks)
      .Field("dangerZoneTime", &BossRockController::dangerZoneTime)
      .Field("waitTimeAfterHit", &BossRockController::waitTimeAfterHit)
      .Field("waitTimeBeforeDeath", &BossRockController::waitTimeBeforeDeath)
      .Field("stages", &BossRockController::stages)
      .Field("bodyMoveable", &BossRockController::bodyMoveable)
      .Field("readyPosition", &BossRockController::readyPosition)
      .Field("deathParticle", &BossRockController::deathParticle)
      .Field("spritesToUnmaskAfterMove", &BossRockController::spritesToUnmaskAfterMove)
      .Field("hitSound", &BossRockController::hitSound)
      .Field("fistSound", &BossRockController::fistSound)
      .Field("headSound", &BossRockController::headSound)
      .Operation("StartFight", &BossRockController::StartFight)
      .Operation("Die", &BossRockController::Die);
  // StopTutorial is the only operation; StartTutorial, which takes a TutorialType, is not
  // registered here. The two list indices are private and stay out as well, so each instance
  // begins both lists at 0.
  r.Register<BossRockTutorial>("BossRockTutorial")
      .Field("handMoveSpeed", &BossRockTutorial::handMoveSpeed)
      .Field("hand", &BossRockTutorial::hand)
      .Field("attackPoints", &BossRockTutorial::attackPoints)
      .Field("escapePoints", &BossRockTutorial::escapePoints)
      .Operation("StopTutorial", &BossRockTutorial::StopTutorial);
}

void RegisterRockBossParts(engine::ComponentRegistry& r) {
  // Both fields are the events BossRockPart connects to: OnPlayerHit leads to GetHit and
  // OnPlayerLeft to PlayerLeft.
  r.Register<BossRockCollDetector>("BossRockCollDetector")
      .Field("OnPlayerHit", &BossRockCollDetector::OnPlayerHit)
      .Field("OnPlayerLeft", &BossRockCollDetector::OnPlayerLeft);
  // There are no fields to set: the growth step and margin are compile-time constants and the rest
  // is run-time state.
  r.Register<HeadDangerZoneScaler>("HeadDangerZoneScaler");
  // Members such as dangerZone, collDetectorZone and attackingPart come from BossRockPart, which
  // is abstract and is not registered itself, so a new shared field must be added to both the hand
  // and the head. PlayerLeft and GetHit are the same methods the detector events call, so GetHit
  // invoked by name before the punch lands also kills the character.
  r.Register<BossRockHand>("BossRockHand")
      .Field("attackingPart", &BossRockHand::attackingPart)
      .Field("bossHead", &BossRockHand::bossHead)
      .Field("dangerZone", &BossRockHand::dangerZone)
      .Field("dangerZoneBack", &BossRockHand::dangerZoneBack)
      .Field("dangerZoneIcon", &BossRockHand::dangerZoneIcon)
      .Field("hand", &BossRockHand::hand)
      .Field("startPosition", &BossRockHand::startPosition)
      .Field("hurtPosition", &BossRockHand::hurtPosition)
      .Field("hitPosition", &BossRockHand::hitPosition)
      .Field("collDetectorHand", &BossRockHand::collDetectorHand)
      .Field("collDetectorZone", &BossRockHand::collDetectorZone)
      .Field("unharmedHand", &BossRockHand::unharmedHand)
      .Field("harmedHand", &BossRockHand::harmedHand)
      .Field("hitParticle", &BossRockHand::hitParticle)
      .Operation("PlayerLeft", &BossRockHand::PlayerLeft)
      .Operation("GetHit", &BossRockHand::GetHit);
  // DangerZoneReady turns true only through the callback given to dangerScaler, so that field must
  // be set for the head's zone to become ready.
  r.Register<BossRockHead>("BossRockHead")
      .Field("attackingPart", &BossRockHead::attackingPart)
      .Field("dangerZone", &BossRockHead::dangerZone)
      .Field("dangerZoneBack", &BossRockHead::dangerZoneBack)
      .Field("dangerZoneIcon", &BossRockHead::dangerZoneIcon)
      .Field("dangerScaler", &BossRockHead::dangerScaler)
      .Field("head", &BossRockHead::head)
      .Field("neckContainer", &BossRockHead::neckContainer)
      .Field("neckVisuals", &BossRockHead::neckVisuals)
      .Field("faceSpriteRenderer", &BossRockHead::faceSpriteRenderer)
      .Field("collDetectorHead", &BossRockHead::collDetectorHead)
      .Field("collDetectorNeck", &BossRockHead::collDetectorNeck)
      .Field("collDetectorZone", &BossRockHead::collDetectorZone)
      .Field("idleFace", &BossRockHead::idleFace)
      .Field("hurtFace", &BossRockHead::hurtFace)
      .Field("biteClosedFace", &BossRockHead::biteClosedFace)
      .Field("biteOpenedFace", &BossRockHead::biteOpenedFace)
      .Field("hitPosition", &BossRockHead::hitPosition)
      .Operation("PlayerLeft", &BossRockHead::PlayerLeft)
      .Operation("GetHit", &BossRockHead::GetHit);
}

}  // namespace

void RegisterBossesComponents(engine::ComponentRegistry& registry) {
  RegisterRockBoss(registry);
  RegisterRockBossParts(registry);
}
