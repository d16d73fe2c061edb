/*
 * Runs the game's start-up from the boot component to the change of scene, with a loader that only
 * records the scene's name. A boot counts and saves the run, asks for consent, makes the progress
 * holders after a wait, then asks the loading canvas for the first level or the menu. The results
 * are read from the recorded names, the stored record and the printed output. Each simulated start
 * needs its own wiring in the engine context that is current, while the data folder carries the
 * saved state from one start to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingRegistration.h"
#include "core/boot/LoadingSceneController.h"
#include "core/levels/GameModeProgress.h"
#include "core/save/DES.h"
#include "engine/EngineContext.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "tests/core/CoreSceneFixture.h"

namespace {

class Boot : public coretest::CoreSceneFixture {
 protected:
  Boot() { WireBoot(); }
  // The loader captures this fixture, so it is taken out before the fixture's members are gone.
  ~Boot() override { engine::SceneManager::SetLoader(nullptr); }

  // What the game sets up before its boot scene, in the engine context current now.
  void WireBoot() {
    RegisterLoadingComponents(engine::ComponentRegistry::Instance());
    engine::UiScreen::SetSizeOverride(1080, 1920);
    engine::SceneManager::SetLoader([this](engine::Scene&, const std::string& name) {
      loaded.push_back(name);
      return true;
    });
  }

  // The game started again over the same data folder: an engine context and a scene of its own.
  struct NextStart {
    // Members are built before this body runs, so the new context is already current when the
    // folder is set and the boot is wired; done earlier, both would apply to the previous start.
    explicit NextStart(Boot& test) {
      engine::DataFolder::SetPath(test.folder.path);
      test.WireBoot();
    }
    // Must stay the first member: the log and the scene are built inside this context and, as
    // members go in reverse order, are destroyed before it.
    engine::EngineContext context;
    engine::test::LogCapture log;
    enginetest::SceneFixture world;
  };

  LoadingCanvasController* MakeCanvas() {
    return GetScene().CreateObject("LoadingCanvas")->AddComponent<LoadingCanvasController>();
  }
  // One start of the game: a boot scene, then frames until a scene change went through the canvas.
  void RunBoot(enginetest::SceneFixture& run) {
    // startsSeen carries over between calls, so a second boot waits for its own scene change and
    // is not satisfied by the first one's. The limit of 200 frames, about 3.3 s, ends the wait if
    // no change comes, and the caller's check of the recorded names then fails.
    run.scene.CreateObject("Boot")->AddComponent<LoadingSceneController>();
    for (int i = 0; i < 200 && loaded.size() == startsSeen; ++i) run.Frames(1);
    startsSeen = loaded.size();
  }
  // Undoes the saving steps in turn: file text, decryption from Base64, JSON, record. A failed
  // step is reported and the reading goes on with empty text, ending in a default record instead
  // of a read from an empty optional.
  PlayerData StoredRecord() {
    auto text = engine::DataFolder::ReadFile("userPreferences.dat");
    EXPECT_TRUE(text.has_value());
    auto json = DES::DecryptFromBase64(text.value_or(""), UserPreferences::DESKey);
    EXPECT_TRUE(json.has_value());
    return UserPreferences::FromJson(json.value_or("")).value_or(PlayerData{});
  }

  std::vector<std::string> loaded;
  std::size_t startsSeen = 0;
};

TEST_F(Boot, TheCoverShowsAtOnceAndTheSceneLoadsATenthOfASecondLater) {
  LoadingCanvasController* cover = MakeCanvas();
  Frames(1);
  ASSERT_TRUE(cover->canvas);
  EXPECT_TRUE(cover->canvas->Enabled()) << "the boot scene's canvas is the start-up screen";
  std::vector<std::string> announced;
  LoadingCanvasController::OnSceneChange.Add(Observable::Callback<const std::string&>::Of(
      this, 1, [&announced](const std::string& name) { announced.push_back(name); }));
  // Hidden by hand, so that finding it enabled below proves LoadScene showed it.
  cover->canvas->SetEnabled(false);

  testing::internal::CaptureStdout();
  LoadingCanvasController::LoadScene("MainMenu");
  EXPECT_TRUE(cover->canvas->Enabled());
  EXPECT_TRUE(cover->characterRenderer->ActiveSelf());
  Frames(5);  // 0.083 s
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(announced.empty());
  // A request made while another is waiting is dropped, not queued: below, only "MainMenu" is
  // loaded, announced and printed.
  LoadingCanvasController::LoadScene("GameRoom");
  EXPECT_TRUE(log.Mentions("scene change to \"GameRoom\" ignored"));
  // Seven frames make 0.117 s, past the tenth of a second that the five before had not reached.
  Frames(2);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(announced, std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(out, "MainMenu\n");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
  EXPECT_FALSE(cover->canvas->Enabled()) << "hidden once the new scene is active";
  EXPECT_FALSE(cover->characterRenderer->ActiveSelf());
  EXPECT_TRUE(cover->Object().IsKept());
}

TEST_F(Boot, WithoutACanvasTheTemplateMakesOneThatLastsTheRun) {
  testing::internal::CaptureStdout();
  LoadingCanvasController::LoadScene("GameRoom");
  auto* made = GetScene().FindObjectOfType<LoadingCanvasController>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object().Name(), "LoadingCanvas");
  Frames(8);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(loaded, std::vector<std::string>{"GameRoom"});
  // The object found after the scene change is the very one LoadScene made, so it was neither
  // destroyed nor replaced.
  EXPECT_EQ(GetScene().FindObjectOfType<LoadingCanvasController>(true), made);
}

TEST_F(Boot, TheFirstStartOpensTheFirstLevelAndTheSecondTheMenu) {
  testing::internal::CaptureStdout();
  int consentAsked = 0, adsStarted = 0;
  // Stands in for the consent dialog and confirms at once. While it runs, the record on disk must
  // already match the one in memory, so a player who quits at the dialog is still counted.
  LoadingSceneController::services->handleConsent = [&](std::function<void()> onConfirmed) {
    ++consentAsked;
    EXPECT_EQ(StoredRecord().gameRuns, UserPreferences::Instance()->playerData.gameRuns)
        << "counted and saved before consent";
    onConfirmed();
  };
  LoadingSceneController::services->initializeAdsAdapter = [&] { ++adsStarted; };
  RunBoot(world);
  ASSERT_EQ(loaded, std::vector<std::string>{"GameRoom"});
  EXPECT_EQ(StoredRecord().gameRuns, 1);
  for (int mode = 1; mode <= 3; ++mode)
    EXPECT_TRUE(std::filesystem::exists(folder.path / ("pgrs_" + std::to_string(mode) + ".bin"))) << mode;
  EXPECT_EQ(consentAsked, 1);
  EXPECT_EQ(adsStarted, 1);
  ASSERT_TRUE(Globals::Instance()->gameData.has_value());
  EXPECT_EQ(Globals::Instance()->gameData->Mode(), GameMode::Standard);
  EXPECT_EQ(Globals::Instance()->gameData->GetLevelData().absoluteLevelId, 1);

  // A fresh context over the same folder, so the second boot can know of the first only through
  // the saved files. The recorded names keep adding up across both.
  NextStart next(*this);
  RunBoot(next.world);
  EXPECT_EQ(loaded, (std::vector<std::string>{"GameRoom", "MainMenu"}));
  EXPECT_EQ(StoredRecord().gameRuns, 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "GameRoom\nMainMenu\n");
}

TEST_F(Boot, TheBootWaitsASecondBeforeItMakesTheHolders) {
  GetScene().CreateObject("Boot")->AddComponent<LoadingSceneController>();
  // 30 frames are 0.5 s and the next 40 bring it to 1.17 s, one check on each side of the one
  // second wait. The preferences are there before it ends.
  Frames(30);
  EXPECT_EQ(GetScene().FindObjectOfType<GameProgress>(true), nullptr);
  EXPECT_NE(GetScene().FindObjectOfType<UserPreferences>(true), nullptr);
  Frames(40);
  EXPECT_NE(GetScene().FindObjectOfType<GameProgress>(true), nullptr);
}

TEST_F(Boot, AFirstRunWithoutAStandardLevelOpensTheMenu) {
  // ContinueInit is called directly, past the wait and the counting, so the run number is set by
  // hand to that of a first start. With 9999 unlocked there is no Standard level to open, and the
  // boot logs an error and falls back to the menu.
  UserPreferences::Instance()->playerData.gameRuns = 1;
  GameProgress::Instance()->GetProgress(GameMode::Standard)->UnlockLevel(9999);
  testing::internal::CaptureStdout();
  auto* boot = GetScene().CreateObject("Boot")->AddComponent<LoadingSceneController>();
  boot->ContinueInit();
  Frames(10);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
  EXPECT_GE(log.Errors(), 1);
}

}  // namespace

namespace {

TEST_F(Boot, TheRunCounterStaysAtTheTopOfItsRange) {
  UserPreferences writer;
  // The largest 32-bit int: one more would overflow. The boot must leave the count as it is, and
  // as it is not a first run, the menu opens.
  writer.playerData.gameRuns = 2147483647;
  writer.Save();
  LoadingSceneController::services->handleConsent = [](std::function<void()> onConfirmed) { onConfirmed(); };
  RunBoot(world);
  EXPECT_EQ(StoredRecord().gameRuns, 2147483647);
  EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
}

}  // namespace
