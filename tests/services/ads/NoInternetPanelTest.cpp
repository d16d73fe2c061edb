#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/data/Template.h"
#include "engine/ui/Button.h"
#include "services/ads/UI_NoInternetPanel.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

class NoInternetPanelTest : public servicestest::ServicesFixture {
 protected:
  NoInternetPanelTest() {
    engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
    RegisterAdsComponents(engine::ComponentRegistry::Instance());
    engine::InstallDataLayer();
    root = engine::Instantiate("Prefabs/UI/UI_NoInternetPanel");
    panel = root ? root->GetComponent<UI_NoInternetPanel>() : nullptr;
  }
  // The aim inputs reach the panel through its registered operation.
  void ShowByName() {
    EXPECT_EQ(engine::ComponentRegistry::Instance().Call(*panel, "ShowPanel"),
              engine::ComponentRegistry::CallResult::Called);
  }
  float Scale() const { return panel->panel->GetTransform().LocalScale().x; }
  bool ButtonOn() const { return panel->btn->Enabled(); }
  void TapClose() { TapCanvas(At({0, -150})); }

  engine::GameObject* root = nullptr;
  UI_NoInternetPanel* panel = nullptr;
};

}  // namespace

// The template: hidden at scale 0 with its close button off; a show grows it to full size in half a
// second and turns the button on; the button shrinks it away again.
TEST_F(NoInternetPanelTest, ShowGrowsThePanelAndItsButtonClosesIt) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  ASSERT_TRUE(panel->panel && panel->btn);
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(ButtonOn());
  TapClose();  // nothing to press while hidden
  EXPECT_EQ(Scale(), 0.0f);

  ShowByName();
  EXPECT_TRUE(ButtonOn());
  Frames(15);
  EXPECT_GT(Scale(), 0.5f);
  EXPECT_LT(Scale(), 1.0f);
  Frames(20);
  EXPECT_EQ(Scale(), 1.0f);

  TapClose();
  EXPECT_FALSE(ButtonOn());
  Frames(35);
  EXPECT_EQ(Scale(), 0.0f);
}

// Presses made offline again and again keep it at full size; closed while still offline, the next press
// shows it again.
TEST_F(NoInternetPanelTest, RepeatedShowsStayAtFullSizeAndAClosedPanelShowsAgain) {
  ASSERT_NE(panel, nullptr);
  for (int press = 0; press < 4; ++press) {
    ShowByName();
    Frames(12);
  }
  Frames(30);
  EXPECT_EQ(Scale(), 1.0f);
  TapClose();
  Frames(35);
  EXPECT_EQ(Scale(), 0.0f);
  ShowByName();
  Frames(35);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_TRUE(ButtonOn());
}
