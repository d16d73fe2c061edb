/*
 * Registers the two staged bosses along with the health bar and the body fader. The fields and
 * operations both bosses share are written once in StagedBossFields, which each boss's builder
 * passes through before any fields of its own are added.
 */
#include "gameplay/bosses/StagedBossesRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/bosses/BodyFader.h"
#include "gameplay/bosses/BossChairThrowingController.h"
#include "gameplay/bosses/BossMoneyHeistController.h"
#include "gameplay/bosses/HealthBar.h"

namespace {

// Naming the members through Boss keeps the builder's concrete type, so the caller can go on
// chaining fields of that boss. A type used here must have accessible members with all these
// names, or it does not compile.
template <class Boss>
engine::TypeBuilder<Boss>& StagedBossFields(engine::TypeBuilder<Boss>& b) {
  return b.Field("playHitSoundOnDeath", &Boss::playHitSoundOnDeath)
      .Field("hitSound", &Boss::hitSound)
      .Field("fader", &Boss::fader)
      .Field("overrideKilledAtlas", &Boss::overrideKilledAtlas)
      .Field("teleportParticle", &Boss::teleportParticle)
      .Field("hpBar", &Boss::hpBar)
      .Field("animator", &Boss::animator)
      .Field("enemyAnimation", &Boss::enemyAnimation)
      .Field("enemySkin", &Boss::enemySkin)
      .Field("ik", &Boss::ik)
      .Field("rb", &Boss::rb)
      .Field("stages", &Boss::stages)
      .Field("deathSounds", &Boss::deathSounds)
      .Field("deathSounds", &Boss::deathSounds)
      .Field("enemyDeathSound", &Boss::enemyDeathSound)
      .Operation("OnBulletHitEnemy", &Boss::OnBulletHitEnemy)
      .Operation("StartFight", &Boss::StartFight);
}

}  // namespace

void RegisterStagedBossesComponents(engine::ComponentRegistry& registry) {
  registry.Register<HealthBar>("HealthBar")
      .Field("frontBar", &HealthBar::frontBar)
      .Field("backBar", &HealthBar::backBar)
      .Operation("UpdateBar", &HealthBar::UpdateBar)
      .Operation("Hide", &HealthBar::Hide);
  registry.Register<BodyFader>("BodyFader");
  // The auto&& accepts the builder whether Register returns it by value or by reference, and the
  // named variable is the lvalue that StagedBossFields requires.
  auto&& moneyHeist = registry.Register<BossMoneyHeistController>("BossMoneyHeistController");
  StagedBossFields(moneyHeist);
  auto&& chairThrowing = registry.Register<BossChairThrowingController>("BossChairThrowingController");
  StagedBossFields(chairThrowing)
      .Field("bulletSprites", &BossChairThrowingController::bulletSprites)
      .Field("bodyPrefab", &BossChairThrowingController::bodyPrefab);
}
