#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/endpanels/EndPanelsFixture.h"
#include "ui/panels/UI_NewLevelsSoon.h"

using namespace endpanelstest;

namespace {

constexpr engine::Vec2 MENU{0, -230};

class NewLevelsSoon : public EndPanelsFixture {
 protected:
  NewLevelsSoon() {
    engine::SceneManager::SetLoader([this](engine::Scene&, const std::string& name) {
      loaded.push_back(name);
      return true;
    });
  }
  ~NewLevelsSoon() override { engine::SceneManager::SetLoader(nullptr); }

  // In the named scene, the panel as the menu or the game room's factory makes it: no further call.
  UI_NewLevelsSoon* Open(const std::string& sceneName) {
    engine::SceneManager::LoadSceneNow(world.scene, sceneName);
    loaded.clear();
    engine::GameObject* root = engine::Instantiate("Prefabs/UI/UI_NewLevelsSoon");
    return root ? root->GetComponent<UI_NewLevelsSoon>() : nullptr;
  }
  float Alpha(UI_NewLevelsSoon* panel) { return panel->mainPanel->alpha; }
  float ButtonScale(UI_NewLevelsSoon* panel) { return ScaleX(&panel->MenuButton->Object()); }

  std::vector<std::string> loaded;
};

// It fades in over 0.6 s; the button grows after 0.4 s, overshooting on its way to full size.
TEST_F(NewLevelsSoon, ItFadesInAndItsButtonPopsInAfterADelay) {
  UI_NewLevelsSoon* panel = Open("GameRoom");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  Frames(1);
  EXPECT_LT(Alpha(panel), 0.1f);
  EXPECT_EQ(ButtonScale(panel), 0.0f);
  Seconds(0.35f);
  EXPECT_GT(Alpha(panel), 0.1f);
  EXPECT_EQ(ButtonScale(panel), 0.0f);
  float largest = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    largest = std::max(largest, ButtonScale(panel));
  }
  EXPECT_GT(largest, 1.0f) << "out-back overshoots";
  EXPECT_EQ(ButtonScale(panel), 1.0f);
  EXPECT_EQ(Alpha(panel), 1.0f);
}

// In the game room the menu button loads the menu; in the menu it fades the panel away, which then goes.
TEST_F(NewLevelsSoon, TheMenuButtonLoadsTheMenuOrFadesThePanelAway) {
  testing::internal::CaptureStdout();
  UI_NewLevelsSoon* panel = Open("GameRoom");
  ASSERT_NE(panel, nullptr);
  Seconds(1.0f);
  Tap(MENU);
  EXPECT_FALSE(panel->MenuButton->interactable);
  Seconds(0.3f);
  EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});

  panel = Open("MainMenu");
  ASSERT_NE(panel, nullptr);
  Seconds(1.0f);
  Tap(MENU);
  Seconds(0.3f);
  ASSERT_NE(world.scene.FindObjectOfType<UI_NewLevelsSoon>(), nullptr);
  EXPECT_LT(panel->mainPanel->alpha, 1.0f);
  Seconds(0.3f);
  EXPECT_EQ(world.scene.FindObjectOfType<UI_NewLevelsSoon>(), nullptr);
  EXPECT_TRUE(loaded.empty());
  testing::internal::GetCapturedStdout();
}

}  // namespace
