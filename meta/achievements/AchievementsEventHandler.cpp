/*
 * Turns game events into achievement progress. On creation the handler survives scene changes and
 * subscribes to the events; on the first frame it takes hold of the manager, and until then events
 * have no effect. Most handlers pass a fixed step or an amount to Progress for one or two ids. The
 * end of a level is the richer case: it tests for single-shot wins and recounts the won levels of
 * whole worlds from the saved progress.
 */
#include "meta/achievements/AchievementsEventHandler.h"

#include "core/GameActions.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "meta/achievements/AchievementProgress.h"
#include "meta/achievements/GPGSIds.h"

namespace {

// Compared with absoluteLevelId, the number across the mode, and not with the number within a
// world.
constexpr int SHARPSHOOTER_LEVEL = 5;
constexpr int SNIPER_LEVEL = 33;

// Deduces the event's argument types from the handler's signature, so each line in Subscribe needs
// only the method's name.
template <class... Args>
Observable::Callback<Args...> On(AchievementsEventHandler* self,
                                 void (AchievementsEventHandler::*handler)(Args...)) {
  return Observable::Callback<Args...>::Of(self, handler);
}

}  // namespace

void AchievementsEventHandler::OnCreate() {
  // The object has to outlive the scene that made it, because the game room is loaded anew for
  // each level.
  GetScene().DontDestroyOnLoad(&Object());
  Subscribe();
}

// Called once from OnCreate; a second call would register the handlers again.
void AchievementsEventHandler::Subscribe() {
  using H = AchievementsEventHandler;
  GameActions::OnEnemyDeath.Register(On(this, &H::OnEnemyDeath));
  GameActions::OnPlayerShoot.Register(On(this, &H::OnPlayerShoot));
  GameActions::OnLevelFinished.Add(On(this, &H::OnLevelFinished));
  GameActions::OnExplosionBoxDestroyed.Add(On(this, &H::OnBoxExplode));
  GameActions::OnBoxDestroyed.Add(On(this, &H::OnBoxDestroyed));
  GameActions::OnMoneySpent.Add(On(this, &H::OnMoneySpent));
  GameActions::OnMoneyEarned.Add(On(this, &H::OnMoneyEarned));
  GameActions::OnDroneDestroyed.Add(On(this, &H::OnDroneDestroyed));
  GameActions::OnLostAmmo.Add(On(this, &H::OnLostAmmo));
  GameActions::OnBallRicochet.Add(On(this, &H::OnBallRicochet));
  GameActions::OnSkipLevel.Register(On(this, &H::OnSkipLevel));
  GameActions::OnSkinUnlocked.Add(On(this, &H::OnSkinUnlocked));
  GameActions::OnButtonPropPressed.Add(On(this, &H::OnButtonPropPressed));
  GameActions::OnLeverSwitched.Add(On(this, &H::OnLeverSwitched));
  GameActions::OnArmoredGuyUndressed.Add(On(this, &H::OnArmoredGuyUndressed));
  GameActions::OnJudgeHitWithBall.Add(On(this, &H::OnJudgeHitWithBall));
  GameActions::OnGoalkeeperEatBall.Add(On(this, &H::OnGoalkeeperEatBall));
  GameActions::OnCoachBoardHit.Add(On(this, &H::OnCoachBoardHit));
  GameActions::OnBallHitSpikes.Add(On(this, &H::OnBallHitSpikes));
  GameActions::OnClockUpdateTick.Add(On(this, &H::OnClockTick));
  GameActions::OnAdWatched.Add(On(this, &H::OnAdWatched));
  GameActions::OnGameModeUnlocked.Add(On(this, &H::OnGameModeUnlocked));
  GameActions::OnAchievementRevelead.Add(On(this, &H::OnAchievementRevelead));
  GameActions::OnBallReturnThroughPlayer.Add(On(this, &H::OnBallReturnThroughPlayer));
  GameActions::OnLevelUnfinished.Add(On(this, &H::OnLevelUnfinished));
  GameActions::OnEnemyHeadshot.Add(On(this, &H::OnEnemyHeadshot));
  GameActions::NoAdsIAPObtained.Add(On(this, &H::OnNoAdsIAPBought));
}

// The manager is looked up here and not in OnCreate, once objects of the scene have had the chance
// to be created.
void AchievementsEventHandler::OnFirstFrame() {
  manager = AchievementsManager::Instance();
  StartRoutine(WaitAndRunLaunchHandlers());
}

// Gives the rest of the game LAUNCH_DELAY seconds to start before the launch counts towards
// anything.
engine::Routine AchievementsEventHandler::WaitAndRunLaunchHandlers() {
  co_await engine::WaitSeconds(LAUNCH_DELAY);
  OnNoAdsIAPBought();
  OnGameLaunch();
}

// Hands the same value to every id listed. Without a manager the event is dropped and not kept for
// later.
void AchievementsEventHandler::Progress(std::initializer_list<std::string_view> ids, float value) {
  AchievementsManager* taken = manager.Get();
  if (!taken) return;
  for (std::string_view id : ids) taken->ProgressAchievement(std::string(id), value);
}

// Null when there is no manager or when the manager returns no record, so callers test one pointer
// for both cases.
AchievementSaveData* AchievementsEventHandler::Find(std::string_view id) {
  AchievementsManager* taken = manager.Get();
  return taken ? taken->GetAchievementSaveData(std::string(id)) : nullptr;
}

// Counts levels with a score above 0: scores of 3, 0 and 1 give 2. A missing mode, catalogue or
// progress gives 0.
int AchievementsEventHandler::WonLevelsOfWorld(GameMode mode, int worldId) {
  const GameModeDataManager* modes = GameModeDataManager::Instance();
  GameProgress* progress = GameProgress::Instance();
  const IGameModeData* modeData = modes ? modes->GetGameModeData(mode) : nullptr;
  GameModeProgress* modeProgress = progress ? progress->GetProgress(mode) : nullptr;
  if (!modeData || !modeProgress) return 0;
  int won = 0;
  for (const LevelData& level : modeData->GetWorldLevels(worldId))
    won += modeProgress->GetLevelStatus(level.absoluteLevelId).levelScore > 0;
  return won;
}

void AchievementsEventHandler::OnEnemyDeath(DeathCause) {
  Progress({GPGSIds::achievement_air_ace, GPGSIds::achievement_sower_of_death}, 1.0f);
}

void AchievementsEventHandler::OnPlayerShoot(engine::GameObject&) {}

// Relies on the level's stars being stored before the event is raised, as the game room's win
// does; otherwise the world counts below would miss the level just won.
void AchievementsEventHandler::OnLevelFinished(SinglePlayerGameData data, int bulletsLeft, int starsGained) {
  AchievementsManager* taken = manager.Get();
  if (!taken) return;
  const LevelData& level = data.GetLevelData();
  // The shots-used and three-stars tests have no achievement of their own yet.
  (void)starsGained;
  // True when exactly one bullet was used: a level with 5 bullets must end with 4 left.
  const bool oneShot = level.AllBullets() - 1 == bulletsLeft;
  if (level.absoluteLevelId == SHARPSHOOTER_LEVEL && oneShot) UnlockFound(GPGSIds::achievement_sharpshooter);
  // The later level grants both awards, so a player who missed the single shot on the earlier one
  // can still earn the first here.
  if (level.absoluteLevelId == SNIPER_LEVEL && oneShot) {
    UnlockFound(GPGSIds::achievement_sharpshooter);
    UnlockFound(GPGSIds::achievement_sniper);
  }
  // Sets the progress to a fresh count instead of adding to it, so winning the same level again
  // does not count twice.
  const auto wholeWorld = [&](std::string_view id, int worldId) {
    const AchievementSaveData* record = Find(id);
    // A record that is missing or already unlocked is left as it is, so a later and lower count
    // cannot pull it back.
    if (!record || AchievementProgress::IsUnlocked(*record)) return;
    taken->SetAchievementProgress(std::string(id),
                                  static_cast<float>(WonLevelsOfWorld(GameMode::Standard, worldId)));
  };
  wholeWorld(GPGSIds::achievement_training_finished, 1);
  wholeWorld(GPGSIds::achievement_journey, 2);
  // Follows the world of the level just finished, where the two calls above are tied to worlds 1
  // and 2.
  wholeWorld(GPGSIds::achievement_perfect_polished, level.worldId);
  if (Find(GPGSIds::achievement_keep_your_nose_clean))
    Progress({GPGSIds::achievement_keep_your_nose_clean}, 1.0f);
  if (Find(GPGSIds::achievement_unstoppable)) Progress({GPGSIds::achievement_unstoppable}, 1.0f);
  Find(GPGSIds::achievement_something_went_wrong);
}

// Using manager directly is sound here because Find returns null when there is no manager.
void AchievementsEventHandler::UnlockFound(std::string_view id) {
  if (Find(id)) manager->UnlockAchievement(std::string(id));
}

void AchievementsEventHandler::OnBoxExplode() {
  Progress({GPGSIds::achievement_days_of_fire, GPGSIds::achievement_pyromaniac_expert}, 1.0f);
}
void AchievementsEventHandler::OnBoxDestroyed() {
  Progress({GPGSIds::achievement_wood_on_the_pitch, GPGSIds::achievement_pinocchio}, 1.0f);
}
// Progress grows by the amount spent and not by the number of purchases: spending 250 passes 250
// to both ids.
void AchievementsEventHandler::OnMoneySpent(int amount) {
  Progress({GPGSIds::achievement_big_shopping, GPGSIds::achievement_profligate}, static_cast<float>(amount));
}
// As with spending, the sum earned is what counts.
void AchievementsEventHandler::OnMoneyEarned(int amount) {
  Progress({GPGSIds::achievement_well_paid, GPGSIds::achievement_billionaire}, static_cast<float>(amount));
}
void AchievementsEventHandler::OnDroneDestroyed() {
  Progress({GPGSIds::achievement_dronehunter}, 1.0f);
}
// Raised by the game room when the bullets run out, but not for a dead hostage.
void AchievementsEventHandler::OnLostAmmo() {
  Progress({GPGSIds::achievement_empty_ball_machine}, 1.0f);
}
void AchievementsEventHandler::OnBallRicochet() {
  Progress({GPGSIds::achievement_ricochet}, 1.0f);
}
void AchievementsEventHandler::OnSkipLevel() {
  Progress({GPGSIds::achievement_skip_replay}, 1.0f);
}
void AchievementsEventHandler::OnSkinUnlocked(Skins::SkinData&) {
  Progress({GPGSIds::achievement_trendsetter, GPGSIds::achievement_the_collector}, 1.0f);
}
void AchievementsEventHandler::OnButtonPropPressed() {
  Progress({GPGSIds::achievement_target_practice}, 1.0f);
}
void AchievementsEventHandler::OnLeverSwitched() {
  Progress({GPGSIds::achievement_strongman}, 1.0f);
}
void AchievementsEventHandler::OnArmoredGuyUndressed() {
  Progress({GPGSIds::achievement_you_cant_hide_from_me}, 1.0f);
}
void AchievementsEventHandler::OnJudgeHitWithBall() {
  Progress({GPGSIds::achievement_tactical_foul}, 1.0f);
}
void AchievementsEventHandler::OnGoalkeeperEatBall() {
  Progress({GPGSIds::achievement_always_hungry}, 1.0f);
}
void AchievementsEventHandler::OnCoachBoardHit() {
  Progress({GPGSIds::achievement_bad_tactics}, 1.0f);
}
void AchievementsEventHandler::OnBallHitSpikes() {
  Progress({GPGSIds::achievement_bowels_kick}, 1.0f);
}
// Adds the seconds carried by the tick, so the three playing-time achievements do not depend on
// how often it comes.
void AchievementsEventHandler::OnClockTick(int seconds) {
  Progress({GPGSIds::achievement_cpu_overheat, GPGSIds::achievement_addicted_to_football,
            GPGSIds::achievement_pulled_into_the_game},
           static_cast<float>(seconds));
}
// One step per ad, towards the same achievement that OnNoAdsIAPBought unlocks outright.
void AchievementsEventHandler::OnAdWatched() {
  Progress({GPGSIds::achievement_movie_enthusiast}, 1.0f);
}

// Only the Grenades mode has an achievement for being unlocked; other modes are ignored.
void AchievementsEventHandler::OnGameModeUnlocked(GameMode mode) {
  if (mode != GameMode::Grenades || !manager) return;
  UnlockFound(GPGSIds::achievement_firestarter);
}

// Achievements about achievements: each reveal moves these two on by one.
void AchievementsEventHandler::OnAchievementRevelead() {
  Progress({GPGSIds::achievement_the_great_master, GPGSIds::achievement_ranking_up}, 1.0f);
}
void AchievementsEventHandler::OnBallReturnThroughPlayer() {
  Progress({GPGSIds::achievement_selfshots, GPGSIds::achievement_masochist}, 1.0f);
}

// The game room raises this for its losses and for restarts; nothing is counted if the record is
// missing.
void AchievementsEventHandler::OnLevelUnfinished() {
  if (!manager) return;
  if (Find(GPGSIds::achievement_something_went_wrong))
    Progress({GPGSIds::achievement_something_went_wrong}, 1.0f);
}

void AchievementsEventHandler::OnEnemyHeadshot() {
  Progress({GPGSIds::achievement_between_eyes, GPGSIds::achievement_headhunter}, 1.0f);
}

void AchievementsEventHandler::OnNoAdsIAPBought() {
  if (!manager) return;
  UnlockFound(GPGSIds::achievement_movie_enthusiast);
}

// Runs once per start of the handler, after the launch delay, so it counts runs of the game and
// not scene loads.
void AchievementsEventHandler::OnGameLaunch() {
  Progress({GPGSIds::achievement_faithful_fan, GPGSIds::achievement_clickbot}, 1.0f);
}
