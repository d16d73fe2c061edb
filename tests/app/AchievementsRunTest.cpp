#include <string>
#include <string_view>
#include <vector>

#include "app/GameRoomFixture.h"
#include "gameplay/enemies/NPCEntity.h"
#include "meta/achievements/AchievementsEventHandler.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/GPGSIds.h"
#include "meta/achievements/MissingRecordLine.h"

namespace {

class AchievementsRun : public GameRoomRun, public ::testing::WithParamInterface<const char*> {
 protected:
  // The ids the manager was asked for and did not find, in the order asked.
  std::vector<std::string> MissedIds(std::size_t fromLine = 0) const {
    std::vector<std::string> ids;
    for (std::size_t i = fromLine; i < log.lines.size(); ++i) {
      const auto& [level, line] = log.lines[i];
      if (level != engine::LogLevel::Error || !IsMissingRecordError(line)) continue;
      std::string id = line.substr(MISSING_RECORD_ERROR.size());
      if (!id.empty() && id.back() == '.') id.pop_back();
      ids.push_back(id);
    }
    return ids;
  }
  std::vector<AchievementsEventHandler*> Listeners() const {
    return world.scene.FindObjectsOfType<AchievementsEventHandler>();
  }
  void KillAllEnemies() {
    for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
      if (!npc->IsDead()) npc->Kill(npc->GetTransform().Position().XY(), {4.0f, 1.0f});
  }
};

std::vector<std::string> Ids(std::initializer_list<std::string_view> ids) {
  return std::vector<std::string>(ids.begin(), ids.end());
}

}  // namespace

// The boot leaves one listener for the whole run: it hears the game start and every win, its look-ups all
// miss (progress is never kept), and the run goes on into the next level as before.
TEST_P(AchievementsRun, TheListenerLastsTheRunAndAWinBreaksNothing) {
  const std::string mode = GetParam();
  Play(mode + ":1:1");
  ASSERT_EQ(Listeners().size(), 1u);
  AchievementsEventHandler* listener = Listeners().front();
  const engine::ObjectRef held = listener->Object().Handle();
  EXPECT_EQ(listener->manager.Get(), AchievementsManager::Instance());

  world.Frames(static_cast<int>(AchievementsEventHandler::LAUNCH_DELAY * 60.0f) + 30);
  EXPECT_EQ(MissedIds(), Ids({GPGSIds::achievement_movie_enthusiast})) << "the start, once";

  const std::size_t beforeWin = log.lines.size();
  KillAllEnemies();
  ASSERT_TRUE(FramesUntil([this] { return Controller()->specialPanelVisible; }, 60));
  ASSERT_TRUE(NextLevelLoaded(2)) << "the win leads on to the next level";
  // The win is told once the level has handed over to the next one.
  EXPECT_EQ(MissedIds(beforeWin),
            Ids({GPGSIds::achievement_training_finished, GPGSIds::achievement_journey,
                 GPGSIds::achievement_perfect_polished, GPGSIds::achievement_keep_your_nose_clean,
                 GPGSIds::achievement_unstoppable, GPGSIds::achievement_something_went_wrong}));
  ASSERT_EQ(Listeners().size(), 1u) << "the level change neither drops nor doubles it";
  EXPECT_EQ(held.Get(), &Listeners().front()->Object());
  EXPECT_TRUE(RecordOnDisk().achievements.empty()) << "no progress record is ever written";
  EXPECT_EQ(AchievementsManager::Instance()->GetUnlockedAchievementsCount(), 0);
  EXPECT_EQ(FaultLines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, AchievementsRun, ::testing::Values("Standard", "Gun", "Grenades"));
