/*
 * Opens the end-of-level panels with graphics running headless and saves a picture of each for
 * someone to look at. A test sets up the stored progress, makes the panel from its template, runs
 * enough frames for its animations, then calls Render. No picture is compared with a stored one,
 * so a test fails only when graphics does not start, a template does not load, a file is not saved
 * or the character's view has no texture.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/levels/GameProgress.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiScreen.h"
#include "services/ads/GameEndPermissions.h"
#include "tests/ui/endpanels/EndPanelsFixture.h"
#include "ui/panels/CharacterRenderer.h"
#include "ui/panels/LoseType.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_WinPanel.h"

using namespace endpanelstest;

namespace {

// The panels drawn headless at the phone window size; each picture is kept in the build folder.
class PanelLooks : public EndPanelsFixture {
 protected:
  void SetUp() override {
    // The check sits in SetUp because ASSERT_TRUE cannot be used in a constructor. If it fails,
    // the test body is skipped but TearDown still runs.
    ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "test"));
    engine::UiScreen::SetSizeOverride(540, 960);
  }
  void TearDown() override { engine::Graphics::Shutdown(); }

  void Render(const std::string& name) {
    engine::Graphics::RenderFrame(world.scene);
    EXPECT_TRUE(engine::Graphics::SavePng(std::string(TS_BINARY_DIR) + "/endpanels-" + name + ".png"));
  }
};

// The falling figure reaches the panel through its camera's texture.
TEST_F(PanelLooks, TheLosePanelShowsTheFallingCharacterInItsView) {
  StartAds();
  engine::GameObject* root = engine::Instantiate("Prefabs/UI/UI_LosePanel_NoAmmo");
  ASSERT_NE(root, nullptr);
  root->GetComponent<UI_LosePanel>()->Initialize(4, LoseType::NoAmmo, nullptr);
  // LosePanelTest finds the figure falling after 42 frames, so 80 frames leave it well past its
  // idle pose.
  Frames(80);
  Render("lose");
  auto* view = world.scene.FindObjectOfType<CharacterRenderer>();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->view->texture, nullptr);
}

TEST_F(PanelLooks, TheWinPanelWithItsBarAndTheRatePrompt) {
  StartAds();
  // Progress goes in before the panel opens, because the panel chooses its mode and bar from it.
  for (int level = 1; level <= 3; ++level)
    GameProgress::Instance()->SetProgress(GameMode::Standard, level, 3);
  engine::GameObject* root = engine::Instantiate("Prefabs/UI/UI_WinPanel");
  ASSERT_NE(root, nullptr);
  root->GetComponent<UI_WinPanel>()->Initialize(1, 120, 7, nullptr);
  Frames(45);
  Render("win-bar");
  Frames(150);
  Render("win");
  // Opened directly, so the picture does not depend on the count of completed levels that brings
  // the prompt up in play.
  GameEndPermissions::ShowRateAppPanel();
  Frames(30);
  Render("rate");
}

TEST_F(PanelLooks, TheWinPanelWithTheClearWinBadge) {
  StartAds();
  for (int level = 1; level <= 6; ++level)
    GameProgress::Instance()->SetProgress(GameMode::Standard, level, 3);
  for (int level = 1; level <= 3; ++level) GameProgress::Instance()->SetProgress(GameMode::Gun, level, 3);
  engine::GameObject* root = engine::Instantiate("Prefabs/UI/UI_WinPanel");
  ASSERT_NE(root, nullptr);
  root->GetComponent<UI_WinPanel>()->Initialize(2, 50, 3, nullptr);
  Frames(120);
  Render("win-clear");
}

TEST_F(PanelLooks, TheNewLevelsSoonPanel) {
  ASSERT_NE(engine::Instantiate("Prefabs/UI/UI_NewLevelsSoon"), nullptr);
  Frames(60);
  Render("soon");
}

}  // namespace
