#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameActions.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/achievements/AchievementTrackersRegistration.h"
#include "gameplay/player/IAimInput.h"
#include "gameplay/player/IAimListener.h"
#include "gameplay/player/IThrowIndicator.h"
#include "gameplay/player/PlayerRegistration.h"
#include "meta/skins/SkinsRegistration.h"

namespace playertest {

// Writes down every aim notice it hears, and drives the character's preview the way a launcher does.
class AimRecorder : public engine::Component, public IAimListener {
 public:
  struct Notice {
    std::string kind;
    engine::Vec3 point;
  };
  std::vector<Notice> notices;
  engine::Ref<IThrowIndicator> preview;
  float throwForce = 100.0f;
  float mass = 1.0f;

  void OnAimBegin(engine::Vec3 point) override { Hear("begin", point, true); }
  void OnAimUpdate(engine::Vec3 point) override { Hear("update", point, true); }
  void OnAimEnd(engine::Vec3 point) override {
    Hear("end", point, false);
    if (IThrowIndicator* p = preview.Get()) p->Hide();
  }
  const Notice& Last() const { return notices.back(); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (const Notice& notice : notices) n += notice.kind == kind;
    return n;
  }

 private:
  void Hear(const char* kind, engine::Vec3 point, bool show) {
    notices.push_back({kind, point});
    if (IThrowIndicator* p = preview.Get(); p && show)
      p->Show(GetTransform().Position(), point, throwForce, mass, 1.0f);
  }
};

// Stands for the services' no-internet panel, found by the same registered name and operation.
class PanelStandIn : public engine::Component {
 public:
  int shown = 0;
  void ShowPanel() { ++shown; }
};

// A fresh scene with a 1080x1920 screen, the main camera at (0, 0, -10) showing 16 m of height (120
// canvas pixels a metre; the camera's depth counts in the off-screen rule, so the size must pass 5), the
// player's components registered and the templates on disk.
class PlayerFixture : public ::testing::Test {
 public:
  static constexpr float PIXELS_PER_METRE = 120.0f;

  PlayerFixture() {
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterAchievementTrackersComponents(registry);  // the player's self-shot zone
    RegisterSkinsComponents(registry);                // the characters wear the player's skin
    registry.Register<PanelStandIn>("UI_NoInternetPanel").Operation("ShowPanel", &PanelStandIn::ShowPanel);
    engine::InstallDataLayer();
    engine::RunConfig::Set("net.reachable", "true");
    engine::GameObject* cameraObject = world.scene.CreateObject("Main Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
  }
  ~PlayerFixture() override { engine::RunConfig::Set("net.reachable", "true"); }

  engine::GameObject* Spawn(const char* templatePath, engine::Vec3 at) {
    engine::GameObject* o = engine::Instantiate(templatePath, nullptr, at);
    EXPECT_NE(o, nullptr) << templatePath;
    EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
    return o;
  }
  AimRecorder* Listen(engine::GameObject& character) {
    auto* recorder = character.AddComponent<AimRecorder>();
    character.GetComponent<IAimInput>()->Register(*recorder);
    recorder->preview = character.GetComponent<IThrowIndicator>();
    return recorder;
  }

  // Canvas pixels of a world point on the z = 0 plane.
  static engine::Vec2 Screen(engine::Vec2 worldPoint) {
    return {540.0f + worldPoint.x * PIXELS_PER_METRE, 960.0f - worldPoint.y * PIXELS_PER_METRE};
  }
  void Press(engine::Vec2 at) {
    engine::Input::QueuePointerDown(Screen(at));
    Frames(1);
  }
  void MoveTo(engine::Vec2 at) {
    engine::Input::QueuePointerMove(Screen(at));
    Frames(1);
  }
  void Release(engine::Vec2 at) {
    engine::Input::QueuePointerUp(Screen(at));
    Frames(1);
  }
  void Frames(int n) { world.Frames(n); }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  engine::Camera* camera = nullptr;
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec2 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_EQ(actual.z, 0.0f) << what;
}

}  // namespace playertest
