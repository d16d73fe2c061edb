#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "core/GameActions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "services/ads/UI_NoInternetPanel.h"

namespace {

// The game room of each mode, its connection gone: a press shows the room's own no-internet
// panel and shoots nothing; its button closes it and the next press opens it again.
class NoInternetRoom : public GameRoomRun, public ::testing::WithParamInterface<const char*> {
 protected:
  UI_NoInternetPanel* Panel() const { return world.scene.FindObjectOfType<UI_NoInternetPanel>(); }
  float PanelScale() const { return Panel()->panel.Get()->GetTransform().LocalScale().x; }
  static int LiveShots() { return BulletBehaviour::BULLETS_EXISTS + GrenadeBehaviour::GRENADES_EXISTS; }
  static void Shot(engine::GameObject&) { ++shots; }
  static inline int shots = 0;
};

TEST_P(NoInternetRoom, APressOfflineOpensThePanelAndFiresNothing) {
  shots = 0;
  const auto heard = Observable::Callback<engine::GameObject&>::Of(&NoInternetRoom::Shot);
  GameActions::OnPlayerShoot.Register(heard);
  Play(GetParam());
  // The connection drops once the level is up; every press asks again.
  engine::RunConfig::Set("net.reachable", "false");
  ASSERT_NE(Panel(), nullptr) << "the room has no no-internet panel";
  EXPECT_EQ(PanelScale(), 0.0f);
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    Drag({-1.0f, 0.0f}, {1.0f, 2.0f});
    world.Frames(40);
    EXPECT_NEAR(PanelScale(), 1.0f, 1e-4f);
    EXPECT_TRUE(Panel()->btn.Get()->Enabled());
    EXPECT_EQ(LiveShots(), 0);
    EXPECT_EQ(shots, 0);
    Panel()->ClosePanel();
    world.Frames(40);
    EXPECT_NEAR(PanelScale(), 0.0f, 1e-4f);
  }
  GameActions::OnPlayerShoot.Unregister(heard);
  const std::vector<std::string> faults = FaultLines();
  EXPECT_TRUE(faults.empty()) << faults.front();
}

INSTANTIATE_TEST_SUITE_P(EveryMode, NoInternetRoom,
                         ::testing::Values("Standard:1:1", "Gun:1:1", "Grenades:1:1"), [](const auto& info) {
                           const std::string choice = info.param;
                           return choice.substr(0, choice.find(':'));
                         });

}  // namespace
