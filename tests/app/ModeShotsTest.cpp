/*
 * Plays one small level per mode with queued pointer events and checks that a drag fires one shot,
 * kills at least one enemy and leaves no projectile behind, saving a picture before and after the
 * release. The fixture hooks static counters into the game's shoot and death actions, and the test
 * zeroes them for each mode. The modes share one scene, log and graphics session, so each level is
 * destroyed before the next is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "core/DeathCause.h"
#include "core/GameActions.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/GrenadeBehaviour.h"

namespace {

// The callbacks are static functions with no fixture to write to, so the counts are static too.
// They outlive a fixture and must be zeroed before each run.
struct Heard {
  static inline int shots = 0;
  static inline int deaths = 0;
  static void Shot(engine::GameObject&) { ++shots; }
  static void Death(DeathCause) { ++deaths; }
};

// One small level per mode, built from the game's own templates, played through the pointer and drawn
// at the phone's size into the build folder for a look: mid-aim with the preview, and after the shot.
class ModeShots : public ::testing::Test {
 protected:
  // The level's camera shows 12 m of height on a 1080x1920 canvas.
  static constexpr float PIXELS_PER_METRE = 160.0f;

  ModeShots() {
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    RegisterGameComponents(engine::ComponentRegistry::Instance());
    engine::InstallDataLayer();
    engine::RunConfig::Set("net.reachable", "true");
    graphics = engine::Graphics::Init(true, 540, 960, "mode shots");
    Heard::shots = 0;
    Heard::deaths = 0;
    GameActions::OnPlayerShoot.Register(Observable::Callback<engine::GameObject&>::Of(&Heard::Shot));
    GameActions::OnEnemyDeath.Register(Observable::Callback<DeathCause>::Of(&Heard::Death));
    std::filesystem::create_directories(OUT);
  }
  ~ModeShots() override {
    // The action lists are static and outlive the fixture. A callback built again from the same
    // function has to match the registered one for this to remove it.
    GameActions::OnPlayerShoot.Unregister(Observable::Callback<engine::GameObject&>::Of(&Heard::Shot));
    GameActions::OnEnemyDeath.Unregister(Observable::Callback<DeathCause>::Of(&Heard::Death));
    // The roots are copied first because DestroyNow changes the scene's list during the loop.
    // Objects go before the graphics they were drawn with.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    engine::Graphics::Shutdown();
  }

  // Turns world metres into canvas pixels, with y flipped because the canvas counts downwards:
  // (-1.6, -1.0) becomes (540 - 256, 960 + 160) = (284, 1120).
  static engine::Vec2 Screen(engine::Vec2 at) {
    return {540.0f + at.x * PIXELS_PER_METRE, 960.0f - at.y * PIXELS_PER_METRE};
  }
  // The assertion comes before file_size, which throws when the file does not exist.
  void Shot(const std::string& name) {
    engine::Graphics::RenderFrame(world.scene);
    const std::string file = OUT + name + ".png";
    ASSERT_TRUE(engine::Graphics::SavePng(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 5000u) << file;
  }
  static int LiveShots() { return BulletBehaviour::BULLETS_EXISTS + GrenadeBehaviour::GRENADES_EXISTS; }

  // Members are built before the constructor's body runs, so OUT is ready for create_directories
  // there.
  const std::string OUT = std::string(TS_BINARY_DIR) + "/mode-shots/";
  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
  bool graphics = false;
};

struct ModeCase {
  const char* mode;
  engine::Vec2 press;  // world; the character stands at the left, near (-2.1, -2.4)
  engine::Vec2 aim;    // where the finger is held
  int frames;          // until the shot has played out
};

}  // namespace

TEST_F(ModeShots, EachModesShotKillsAnEnemyAndLeavesNoShotAlive) {
  // The constructor can only store this result, as a fatal gtest assertion cannot be used in a
  // constructor.
  ASSERT_TRUE(graphics);
  const std::vector<ModeCase> cases = {
      {"Standard", {-1.6f, -1.0f}, {-1.1f, -0.9f}, 240},
      {"Gun", {-1.6f, -1.0f}, {0.7f, -2.5f}, 180},
      {"Grenades", {-1.6f, -1.0f}, {-1.2f, -0.6f}, 360},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    Heard::shots = 0;
    Heard::deaths = 0;
    engine::GameObject* level =
        engine::Instantiate(std::string("Prefabs/TestLevels/") + c.mode, nullptr, engine::Vec3{});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
    world.Frames(60);  // everyone settles on the ground
    EXPECT_EQ(Heard::deaths, 0) << "nobody dies before the shot";

    engine::Input::QueuePointerDown(Screen(c.press));
    world.Frames(1);
    engine::Input::QueuePointerMove(Screen(c.aim));
    world.Frames(2);
    Shot(std::string(c.mode) + "-aim");
    engine::Input::QueuePointerUp(Screen(c.aim));
    world.Frames(c.frames);
    Shot(std::string(c.mode) + "-after");

    EXPECT_EQ(Heard::shots, 1);
    EXPECT_GE(Heard::deaths, 1);
    // Checked while the level still stands, so a projectile has to end by itself and not through
    // the level's destruction.
    EXPECT_EQ(LiveShots(), 0);
    world.scene.DestroyNow(level);
    world.Frames(1);
  }
}
