#include <string>

#include "app/GameRoomFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/hud/GameRoomUIController.h"

namespace {

struct ScreenShape {
  int width, height;
  float hudMatch;  // 0 keeps the canvas's width, 1 its height
};

// The game room on screens of other shapes than the phone's 9:16, one boot each: the level's width stays
// in view, the HUD canvas keeps its full height on wide screens and its full width on tall ones, and the
// level goes on.
class ScreenShapeRun : public GameRoomRun, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(ScreenShapeRun, TheLevelKeepsItsWidthAndStaysPlayable) {
  engine::UiScreen::SetSizeOverride(GetParam().width, GetParam().height);
  Play("Standard:1:1");
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(2.0f * camera->HalfWidth(), 6.75f, 1e-3f);
  const auto* hud = world.scene.FindObjectOfType<GameRoomUIController>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, GetParam().hudMatch);
  world.Frames(120);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_FALSE(Controller()->specialPanelVisible) << "nothing ends the level while the player waits";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeRun,
                         ::testing::Values(ScreenShape{1080, 1920, 0}, ScreenShape{600, 800, 1},
                                           ScreenShape{450, 1050, 0}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
