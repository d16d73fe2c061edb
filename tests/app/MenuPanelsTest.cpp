#include <gtest/gtest.h>

#include <string>

#include "app/GameRoomFixture.h"
#include "core/save/DES.h"
#include "core/save/Globals.h"
#include "engine/platform/DataFolder.h"
#include "ui/levels/UI_LevelPicker.h"
#include "ui/levels/UI_LevelTile.h"

namespace {

// Canvas pixels of the menu's level-picker button and of the picker's first row of tiles.
constexpr engine::Vec2 LEVELS_BUTTON{292.0f, 1613.0f};
constexpr engine::Vec2 FIRST_TILE{240.0f, 552.0f};
constexpr engine::Vec2 SECOND_TILE{540.0f, 552.0f};

// The game booted as a returning player starts it (no --play), to the menu, with the level picker opened
// from the menu's button.
class MenuPanels : public GameRoomRun {
 protected:
  void BootToPicker() {
    PlayerData returning;
    returning.gameRuns = 1;  // the first start goes straight to a level
    ASSERT_TRUE(engine::DataFolder::WriteFileAtomic(
        "userPreferences.dat",
        DES::EncryptToBase64(UserPreferences::ToJson(returning), UserPreferences::DESKey)));
    engine::LaunchOptions options;
    options.headless = true;
    ASSERT_TRUE(Game::Start(world.scene, options));
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }));
    world.Frames(30);
    Tap(LEVELS_BUTTON);
    world.Frames(40);
    ASSERT_NE(world.scene.FindObjectOfType<UI_LevelPicker>(), nullptr)
        << "the menu's button opens the picker";
  }
};

TEST_F(MenuPanels, TappingAnOpenLevelStartsItAndALockedOneDoesNothing) {
  BootToPicker();
  Tap(SECOND_TILE);
  world.Frames(30);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu") << "level 2 is still locked";
  EXPECT_FALSE(Globals::Instance()->gameData.has_value());

  Tap(FIRST_TILE);
  ASSERT_TRUE(FramesUntil([this] { return InLevel(); }));
  EXPECT_EQ(Controller()->CurrentLevelID(), 1);
  ASSERT_TRUE(Globals::Instance()->gameData.has_value());
  EXPECT_EQ(Globals::Instance()->gameData->Mode(), GameMode::Standard);
}

}  // namespace
