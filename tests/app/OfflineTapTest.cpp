#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "core/GameActions.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/player/BulletBehaviour.h"
#include "services/ads/UI_NoInternetPanel.h"

namespace {

struct Shots {
  static inline int heard = 0;
  static void Heard(engine::GameObject&) { ++heard; }
};

// The gun character and the no-internet panel from the game's templates, under a 16 m tall camera on a
// 1080x1920 screen, played through the pointer.
class OfflineTap : public ::testing::Test {
 protected:
  static constexpr float PIXELS_PER_METRE = 120.0f;

  OfflineTap() {
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    RegisterGameComponents(engine::ComponentRegistry::Instance());
    engine::InstallDataLayer();
    Shots::heard = 0;
    GameActions::OnPlayerShoot.Register(Observable::Callback<engine::GameObject&>::Of(&Shots::Heard));
  }
  ~OfflineTap() override {
    GameActions::OnPlayerShoot.Unregister(Observable::Callback<engine::GameObject&>::Of(&Shots::Heard));
    Clear();
    engine::RunConfig::Set("net.reachable", "true");
  }

  void Level() {
    engine::GameObject* eye = world.scene.CreateObject("Main Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->orthographicSize = 8.0f;
    ASSERT_NE(engine::Instantiate("Prefabs/Player/PlayerGun", nullptr, engine::Vec3{-2, -4, 0}), nullptr);
    engine::GameObject* ui = engine::Instantiate("Prefabs/UI/UI_NoInternetPanel", nullptr, engine::Vec3{});
    ASSERT_NE(ui, nullptr);
    panel = ui->GetComponent<UI_NoInternetPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  }
  void Clear() {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    world.Frames(1);
  }
  static engine::Vec2 Screen(engine::Vec2 at) {
    return {540.0f + at.x * PIXELS_PER_METRE, 960.0f - at.y * PIXELS_PER_METRE};
  }
  // A press on the play field, a drag away from the character and a release there; gives the bullets
  // alive just after the release, before any could fly off.
  int DragAndRelease() {
    engine::Input::QueuePointerDown(Screen({0, -1}));
    world.Frames(1);
    engine::Input::QueuePointerMove(Screen({1.5f, -0.5f}));
    world.Frames(2);
    engine::Input::QueuePointerUp(Screen({1.5f, -0.5f}));
    world.Frames(1);
    const int bullets = BulletBehaviour::BULLETS_EXISTS;
    world.Frames(40);  // longer than the panel's opening
    return bullets;
  }
  float PanelScale() const { return panel->panel->GetTransform().LocalScale().x; }
  bool CloseButtonOn() const { return panel->btn && panel->btn->Enabled(); }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  UI_NoInternetPanel* panel = nullptr;
};

}  // namespace

// Offline, the tap opens the panel instead of aiming; online, the same drag fires the gun and the panel
// stays shut.
TEST_F(OfflineTap, OfflineTheTapOpensTheNoInternetPanelAndFiresNothing) {
  struct Case {
    const char* reachable;
    bool panelOpen;
    int shots;
  };
  for (const Case& c : std::vector<Case>{{"false", true, 0}, {"true", false, 1}}) {
    SCOPED_TRACE(std::string("net.reachable=") + c.reachable);
    engine::RunConfig::Set("net.reachable", c.reachable);
    Shots::heard = 0;
    const int bulletsBefore = BulletBehaviour::BULLETS_EXISTS;
    Level();
    world.Frames(2);
    ASSERT_TRUE(panel->panel);
    EXPECT_EQ(PanelScale(), 0.0f) << "shut before the tap";
    EXPECT_FALSE(CloseButtonOn());

    const int bullets = DragAndRelease() - bulletsBefore;
    EXPECT_EQ(Shots::heard, c.shots);
    EXPECT_EQ(bullets, c.shots);
    if (c.shots == 0) {
      EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, bulletsBefore);
    }
    EXPECT_NEAR(PanelScale(), c.panelOpen ? 1.0f : 0.0f, 1e-4f);
    EXPECT_EQ(CloseButtonOn(), c.panelOpen);
    Clear();
  }
}
