#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/AchievementsRegistration.h"
#include "meta/achievements/ListOfCabinets.h"
#include "tests/ui/outfits/MenuPanelsFixture.h"
#include "ui/achievements/AchievmentsButton.h"
#include "ui/achievements/TrophiesPanelController.h"
#include "ui/achievements/UI_AchievementElementController.h"
#include "ui/achievements/UI_AchievementPanelController.h"
#include "ui/achievements/UI_AchievementUnlocked.h"
#include "ui/achievements/UI_CabinetController.h"

namespace {

constexpr const char* BUTTON = "Prefabs/UI/Achievements/UI_AchievementsButton";
constexpr const char* POP_UP = "Prefabs/UI/Achievements/UI_AchievementUnlockedPopUp";
constexpr const char* TROPHIES = "Prefabs/UI/Achievements/UI_TrophiesPanel";

// The achievements' screens on the shipped templates and data, in a scene with a 1080x1920 canvas.
class AchievementScreens : public MenuPanels {
 protected:
  AchievementScreens() {
    graphics = engine::Graphics::Init(true, 1080, 1920, "achievement shots");
    RegisterAchievementsComponents(engine::ComponentRegistry::Instance());
    Record();
    Skins();
    engine::GameObject* holder = world.scene.CreateObject("AchievementsManager");
    manager = holder->AddComponent<AchievementsManager>();
  }
  ~AchievementScreens() override {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    if (graphics) engine::Graphics::Shutdown();
  }
  // A menu canvas holding the button, as the main menu places it.
  engine::GameObject* Menu() {
    static constexpr const char* MENU =
        R"({"name": "Menu", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}]})";
    parsed = engine::Template::Parse("Menu", "Menu.json", MENU);
    return engine::Instantiate(world.scene, *parsed, nullptr, nullptr);
  }
  UI_AchievementPanelController* OpenPanelFromButton() {
    engine::GameObject* menu = Menu();
    button = engine::Instantiate(BUTTON, menu);
    Frames(2);
    Tap(*button.Get());
    Frames(60);
    return world.scene.FindObjectOfType<UI_AchievementPanelController>();
  }
  void Picture(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(TS_BINARY_DIR) / "achievement-shots";
    std::filesystem::create_directories(folder);
    engine::Graphics::RenderFrame(world.scene);
    ASSERT_TRUE(graphics);
    ASSERT_TRUE(engine::Graphics::SavePng((folder / (name + ".png")).string()));
  }
  std::vector<std::string> Names(const std::vector<UI_AchievementElementController*>& rows) {
    std::vector<std::string> out;
    for (auto* row : rows) out.push_back(row->achievementDefinition.GPGSId);
    return out;
  }

  bool graphics = false;
  AchievementsManager* manager = nullptr;
  engine::ObjectRef button;
  std::shared_ptr<const engine::Template> parsed;
};

// Progress never exists in this game: the panel shows the current cabinet and no rows, the counter
// reads 0 over the library's size, and the button keeps turning its spinner.
TEST_F(AchievementScreens, ThePanelOpensOnTheCurrentCabinetWithNoRowsAndTheButtonSpins) {
  UI_AchievementPanelController* panel = OpenPanelFromButton();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(world.scene.FindObjectsOfType<UI_AchievementPanelController>().size(), 1u);
  EXPECT_TRUE(world.scene.FindObjectsOfType<UI_AchievementElementController>().empty());
  const auto cabinets = world.scene.FindObjectsOfType<UI_CabinetController>();
  ASSERT_EQ(cabinets.size(), 1u);
  EXPECT_EQ(cabinets[0]->cabinetData, ListOfCabinets::Shared().GetCurrentCabinet());
  EXPECT_EQ(panel->AchievementProgress.Get()->text,
            "0/" + std::to_string(manager->achievementsLibrary.achievementsList.size()));

  AchievmentsButton* menuButton = button.Get()->GetComponent<AchievmentsButton>();
  EXPECT_TRUE(menuButton->rotateSpinner);
  EXPECT_FALSE(menuButton->AchievmentsCountText.Get()->Object().ActiveSelf());
  const float before = menuButton->spinner.Get()->Object().GetTransform().LocalEulerAngles().z;
  Frames(60);
  EXPECT_NEAR(menuButton->spinner.Get()->Object().GetTransform().LocalEulerAngles().z - before, 10.0f, 0.5f);
  Picture("AchievementsPanel");
}

}  // namespace
