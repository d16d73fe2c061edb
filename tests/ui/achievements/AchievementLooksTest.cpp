/*
 * Draws the achievement panel, the trophies view and the unlock banner without a window and saves
 * them as PNG files for a person to look at. The checks cover whether the screens could be made
 * and the pictures saved, not how they look. Each test runs once per screen size, and the fixture
 * sets up that size, the graphics, the component types and the manager before any panel is made.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/AchievementsRegistration.h"
#include "tests/ui/outfits/MenuPanelsFixture.h"
#include "ui/achievements/TrophiesPanelController.h"
#include "ui/achievements/UI_AchievementPanelController.h"
#include "ui/achievements/UI_AchievementUnlocked.h"
#include "ui/panels/SmallPanelBehavior.h"

namespace {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The achievements' screens drawn headless at the phone window and at the full canvas; each picture is
// kept in the build folder for a look.
class AchievementLooks : public MenuPanels, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // The size override and the graphics get the same size, so layout and picture agree. The
  // component types are registered before the prefabs that use them are instantiated.
  AchievementLooks() {
    engine::UiScreen::SetSizeOverride(GetParam().width, GetParam().height);
    graphics = engine::Graphics::Init(true, GetParam().width, GetParam().height, "achievement looks");
    RegisterAchievementsComponents(engine::ComponentRegistry::Instance());
    Record();
    Skins();
    manager = world.scene.CreateObject("AchievementsManager")->AddComponent<AchievementsManager>();
  }
  // Objects are destroyed while the graphics are still up. The loop runs over a copy of the roots,
  // because destroying one changes the scene's own list.
  ~AchievementLooks() override {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    if (graphics) engine::Graphics::Shutdown();
  }
  void Picture(const std::string& name) {
    ASSERT_TRUE(graphics);
    const std::filesystem::path folder = std::filesystem::path(TS_BINARY_DIR) / "achievement-shots";
    std::filesystem::create_directories(folder);
    // The size is part of the file name, as in "cabinet-540x960.png", so the two runs do not
    // overwrite each other.
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    engine::Graphics::RenderFrame(world.scene);
    ASSERT_TRUE(engine::Graphics::SavePng((folder / (name + "-" + size + ".png")).string()));
  }

  bool graphics = false;
  AchievementsManager* manager = nullptr;
};

// Opened as the menu button opens it (the press itself is tested on the full canvas).
TEST_P(AchievementLooks, TheCabinetOnTheAchievementsPanel) {
  engine::GameObject* panel = engine::Instantiate("Prefabs/UI/Achievements/UI_AchievementPanel");
  ASSERT_NE(panel, nullptr);
  // No button is pressed here, so the test makes this call itself.
  panel->GetComponent<UI_AchievementPanelController>()->Initialize();
  Frames(60);
  Picture("cabinet");
}

TEST_P(AchievementLooks, TheTrophiesViewWithADescription) {
  ASSERT_NE(engine::Instantiate("Prefabs/UI/Achievements/UI_TrophiesPanel"), nullptr);
  Frames(70);
  Picture("trophies");
  const auto trophies = world.scene.FindObjectsOfType<TrophyButton>();
  ASSERT_FALSE(trophies.empty());
  trophies.front()->ShowDescription();
  Frames(30);
  Picture("trophies-description");
}

TEST_P(AchievementLooks, TheUnlockBanner) {
  engine::GameObject* popUp = engine::Instantiate("Prefabs/UI/Achievements/UI_AchievementUnlockedPopUp");
  ASSERT_NE(popUp, nullptr);
  Frames(2);
  // Needs at least four definitions in the library; at() throws if there are fewer.
  AchievementDefinition definition = manager->achievementsLibrary.achievementsList.at(3);
  AchievementSaveData record;
  manager->OnAchivementUnlock.Invoke(record, definition);
  auto* banner = popUp->GetComponent<UI_AchievementUnlocked>();
  // Slide in, picture drop and one text fade bring the banner to its caption; the extra 0.1 s
  // makes sure that the fade is over.
  Seconds(banner->slideInTime + banner->imageDropDownTime + banner->textFadeTime + 0.1f);
  Picture("unlock-caption");
  // The caption's wait comes next, then two fades, one taking the caption away and one bringing
  // the name in.
  Seconds(banner->unlockedTextWait + 2.0f * banner->textFadeTime + 0.2f);
  Picture("unlock-name");
}

// The size names the test case, as in "1080x1920", in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Sizes, AchievementLooks,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{540, 960}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
