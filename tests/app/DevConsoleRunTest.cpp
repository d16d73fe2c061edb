#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameRoomFixture.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "meta/skins/SkinsManager.h"
#include "services/devtools/ConsoleCommand.h"
#include "services/devtools/ConsoleInterpreter.h"
#include "services/devtools/DebugModeButton.h"
#include "services/devtools/DevConsole.h"
#include "services/devtools/DevtoolsBuild.h"
#include "services/devtools/FPSDisplay.h"
#include "services/devtools/ScreenshotTaker.h"

namespace {

// The console's interpreter with the table the live console builds at its creation.
class DevConsoleRun : public GameRoomRun {
 protected:
  void SetUp() override { Play("Standard:1:1"); }

  ConsoleInterpreter Console() const {
    ConsoleInterpreter console;
    console.Register(DevConsole::OwnCommands());
    console.Register(ConsoleCommandCatalog::All());
    return console;
  }
  static std::string Run(ConsoleInterpreter& console, const std::string& line) {
    console.inputFieldContent = line;
    console.ExecuteCommand();
    return console.Logs().empty() ? std::string() : console.Logs().back();
  }
};

// The line of a command run on one object: "[LOG] Command executed on 1 object in N ms!".
bool RanOnOne(const std::string& line) {
  const std::string head = "[LOG] Command executed on 1 object in ", tail = " ms!";
  if (line.size() <= head.size() + tail.size() || line.rfind(head, 0) != 0) return false;
  if (line.compare(line.size() - tail.size(), tail.size(), tail) != 0) return false;
  const std::string ms = line.substr(head.size(), line.size() - head.size() - tail.size());
  return ms.find_first_not_of("0123456789") == std::string::npos;
}
const char* const RAN_ON_ONE = "";

TEST_F(DevConsoleRun, EachCommandWithGoodAndBadArguments) {
  struct Case {
    const char* line;
    const char* log;  // the last log line; empty for "ran on one object"
    bool kept;        // the line stays in the field for correction
    std::function<bool(DevConsoleRun&)> effect;
  };
  auto none = [](DevConsoleRun&) { return true; };
  const Case cases[] = {
      {"use_bullets false", RAN_ON_ONE, false, [](DevConsoleRun&) { return !Globals::UseBullets.Get(); }},
      {"USE_BULLETS TRUE", RAN_ON_ONE, false, [](DevConsoleRun&) { return Globals::UseBullets.Get(); }},
      {"use_bullets yes", "[ERROR] Can't convert 'yes' to bool", true, none},
      {"use_bullets", "[ERROR] Not enough paramters!", true, none},
      {"unlock_all true", RAN_ON_ONE, false, [](DevConsoleRun&) { return Globals::Instance()->UnlockAll; }},
      {"unlock_all 1", "[ERROR] Can't convert '1' to bool", true, none},
      {"level", RAN_ON_ONE, false, [](DevConsoleRun&) { return Globals::showLevel.Get(); }},
      {"allow_ads false", RAN_ON_ONE, false, [](DevConsoleRun&) { return !Globals::AdsAllowed(); }},
      {"allow_ads nope", "[ERROR] Can't convert 'nope' to bool", true, none},
      {"allow_ui false", RAN_ON_ONE, false, [](DevConsoleRun&) { return !Globals::UIAllowed(); }},
      {"allow_ui True", RAN_ON_ONE, false, [](DevConsoleRun&) { return Globals::UIAllowed(); }},
      {"unlock_skins", RAN_ON_ONE, false,
       [](DevConsoleRun&) { return Skins::SkinsManager::Instance()->LockedSkins() == 0; }},
      {"equip_skin", "[ERROR] Not enough paramters!", true, none},
      {"open_level 1", "[ERROR] Not enough paramters!", true, none},
      {"open_level one 2", "[ERROR] Can't convert 'one' to int", true, none},
      {"open_level 1 2x", "[ERROR] Can't convert '2x' to int", true, none},
      {"open_level 4294967297 2", "[ERROR] Can't convert '4294967297' to int", true, none},
      {"teleport 1 2", "[ERROR] Command 'teleport' doesn't exist!", false, none},
      {"", "[ERROR] Command '' doesn't exist!", false, none},
  };
  ConsoleInterpreter console = Console();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string log = Run(console, c.line);
    if (*c.log)
      EXPECT_EQ(log, c.log);
    else
      EXPECT_TRUE(RanOnOne(log)) << log;
    EXPECT_EQ(console.inputFieldContent, c.kept ? c.line : "");
    EXPECT_TRUE(c.effect(*this));
  }
}

TEST_F(DevConsoleRun, EquipSkinByIdAndClearProgress) {
  Skins::SkinsManager& skins = *Skins::SkinsManager::Instance();
  std::string other;
  for (Skins::SkinData& skin : skins.SkinsListAsset())
    if (skin.id != skins.CurrentSkin()->id) other = skin.id;
  ASSERT_FALSE(other.empty());
  ConsoleInterpreter console = Console();
  EXPECT_TRUE(RanOnOne(Run(console, "equip_skin " + other)));
  EXPECT_EQ(skins.CurrentSkin()->id, other);

  GameModeProgress& standard = *GameProgress::Instance()->GetProgress(GameMode::Standard);
  standard.CompleteLvl(1, 3);
  standard.CompleteLvl(2, 2);
  ASSERT_EQ(standard.GetLevelStatus(1).levelScore, 3);
  ASSERT_FALSE(standard.GetLevelStatus(3).isLocked);
  EXPECT_TRUE(RanOnOne(Run(console, "clear_progress")));
  GameModeProgress& fresh = *GameProgress::Instance()->GetProgress(GameMode::Standard);
  EXPECT_EQ(fresh.GetLevelStatus(1).levelScore, 0);
  EXPECT_EQ(fresh.LevelsCompleted().size(), 1u);
}

// Capitals in the command and two spaces between arguments change nothing.
TEST_F(DevConsoleRun, OpenLevelRunsOnTheLiveControllerAndIgnoresEmptyArguments) {
  for (const char* line : {"open_level 1 2", "OPEN_LEVEL  1   3 extra"}) {
    SCOPED_TRACE(line);
    const int level = line[0] == 'o' ? 2 : 3;
    ConsoleInterpreter console = Console();
    EXPECT_TRUE(RanOnOne(Run(console, line)));
    EXPECT_TRUE(console.inputFieldContent.empty());
    ASSERT_TRUE(NextLevelLoaded(level));
  }
}

TEST_F(DevConsoleRun, SkipLevelPlaysTheNextLevelAndFindsNoControllerOutsideTheRoom) {
  ConsoleInterpreter console = Console();
  EXPECT_TRUE(RanOnOne(Run(console, "skip_level")));
  ASSERT_TRUE(NextLevelLoaded(2));
  Controller()->OnBackToMenu();
  ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
  world.Frames(5);
  EXPECT_EQ(Run(console, "skip_level"),
            "[LOG] There is no objects on the scene that command can be executed on!");
  EXPECT_EQ(console.inputFieldContent, "skip_level");
}

TEST_F(DevConsoleRun, HelpListsEveryCommandAndLooksNamesUpAsTyped) {
  ConsoleInterpreter console = Console();
  EXPECT_EQ(console.CommandNames().size(), 13u);
  console.ListCommands("");
  EXPECT_EQ(
      console.Logs().back(),
      "\n> resetlayout\n> help[ commandName:std::string]\n> debug\n> skip_level\n> open_level[ world:int, "
      "level:int]\n> clear_progress\n> use_bullets[ value:bool]\n> unlock_all[ value:bool]\n> level\n> "
      "allow_ads[ value:bool]\n> allow_ui[ value:bool]\n> unlock_skins\n> equip_skin[ skinId:std::string]");
  console.ListCommands("debug");
  EXPECT_EQ(console.Logs().back(),
            "debug:\nToggles debug mode flag with can be used in various other scripts");
  console.ListCommands("Debug");
  EXPECT_EQ(console.Logs().back(), "[Error] There is no command with name: Debug");
}

// The console and the tools it carries are placed by the boot scene, and live only in developer builds.
TEST_F(DevConsoleRun, ToolsExistOnlyInDeveloperBuilds) {
  DevConsole* console = DevConsole::instance->Get();
  EXPECT_EQ(console != nullptr, DEVTOOLS_BUILD);
  EXPECT_EQ(world.scene.FindObjectOfType<DevConsole>() != nullptr, DEVTOOLS_BUILD);
  EXPECT_EQ(world.scene.FindObjectOfType<FPSDisplay>() != nullptr, DEVTOOLS_BUILD);
  EXPECT_EQ(world.scene.FindObjectOfType<DebugModeButton>(true) != nullptr, DEVTOOLS_BUILD);
  EXPECT_EQ(world.scene.Find("DevTools") != nullptr, DEVTOOLS_BUILD);
  if (!console) return;
  // The hidden button in the corner: the 101st tap opens every mode and level and flashes its text.
  engine::GameObject* flash = &world.scene.FindObjectOfType<DebugModeButton>(true)->DebugModeText->Object();
  for (int tap = 1; tap <= 100; ++tap) Tap({50.0f, 1870.0f});
  EXPECT_FALSE(Globals::Instance()->UnlockAll);
  Tap({50.0f, 1870.0f});
  EXPECT_TRUE(Globals::Instance()->UnlockAll);
  EXPECT_TRUE(flash->ActiveSelf());
  Picture("dev-unlock-text");
  world.Frames(70);
  EXPECT_FALSE(flash->ActiveSelf());
  // In a developer build the live console runs its own commands on itself.
  EXPECT_FALSE(DevConsole::DebugMode());
  console->InputFieldContent() = "debug";
  console->ExecuteCommand();
  EXPECT_TRUE(DevConsole::DebugMode());
  EXPECT_TRUE(RanOnOne(console->Interpreter().Logs().back()));
  // D opens it; the typed line is emptied whenever it flips.
  console->InputFieldContent() = "half typed";
  engine::Input::QueueKey('d');
  world.Frames(1);
  EXPECT_TRUE(console->showed);
  EXPECT_TRUE(console->InputFieldContent().empty());
  for (const char* line : {"help", "help debug", "use_bullets yes", "open_level 1"}) {
    console->InputFieldContent() = line;
    console->ExecuteCommand();
  }
  console->InputFieldContent() = "open_level 1 2";
  Picture("dev-console");
  // Return runs the typed line on a drawn frame; so does the overlay's Execute button.
  engine::Input::QueueKey('\r');
  world.Frames(1);
  engine::Graphics::RenderFrame(world.scene);
  EXPECT_TRUE(console->InputFieldContent().empty());
  ASSERT_TRUE(NextLevelLoaded(2));
  // The backquote key closes it from the overlay.
  engine::Input::QueueKey('`');
  world.Frames(1);
  engine::Graphics::RenderFrame(world.scene);
  EXPECT_FALSE(console->showed);
  world.Frames(1);  // a drawn frame reads the keys of its own frame only
  Picture("dev-frame-time");
  EXPECT_FALSE(console->showed);

  // The screenshot button's operation keeps the next drawn frame in the data folder.
  ScreenshotTaker* shots = world.scene.FindObjectOfType<ScreenshotTaker>();
  ASSERT_NE(shots, nullptr);
  shots->TakeScreenshot();
  engine::Graphics::RenderFrame(world.scene);
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    kept += entry.path().filename().string().rfind("screen_", 0) == 0 && entry.path().extension() == ".png";
  EXPECT_EQ(kept, 1);

  // R loads the active scene again: a new game controller runs the level.
  const engine::Ref<GameController> before = Controller();
  engine::Input::QueueKey('r');
  ASSERT_TRUE(FramesUntil([&] { return !before && InLevel(); }));
}

}  // namespace
