#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreSceneFixture.h"
#include "core/CoreRegistration.h"
#include "core/GameActions.h"
#include "core/levels/GameModeDataManager.h"
#include "core/room/CameraShake.h"
#include "core/room/GroundVisualsUpdater.h"
#include "core/room/ICurrentWorld.h"
#include "core/room/LevelBackgroundManager.h"
#include "core/room/WorldsVisuals.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SplineGround.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Stands in for the level's controller: it answers the world it is given.
class WorldOfTheTest : public engine::Component, public ICurrentWorld {
 public:
  // Registered as a field below, and also set directly by BuildLevel; CurrentWorldId reads it at
  // each call, so a later change is seen at once.
  int worldId = 1;
  int CurrentWorldId() const override { return worldId; }
};

class LevelVisuals : public coretest::CoreSceneFixture {
 protected:
  // Types are registered before a template is instantiated, because templates name their
  // components by string. The fixed seed makes random draws repeat from run to run.
  LevelVisuals() {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    registry.Register<WorldOfTheTest>("WorldOfTheTest").Field("worldId", &WorldOfTheTest::worldId);
    engine::InstallDataLayer();
    engine::Random::Seed(7);
  }

  // The level's camera, background and ground from their template, with a controller playing `world`.
  engine::GameObject* BuildLevel(int world) {
    // The controller is created before the level, so that it can already be found when the level's
    // components look for the current world.
    auto* controller = GetScene().CreateObject("Controller")->AddComponent<WorldOfTheTest>();
    controller->worldId = world;
    engine::GameObject* look = engine::Instantiate("WorldLooks/LevelLook");
    EXPECT_NE(look, nullptr);
    return look;
  }
  static LevelBackgroundManager* Background(engine::GameObject* look) {
    return look->FindChild("Background")->GetComponent<LevelBackgroundManager>();
  }
  static engine::SplineGround* Ground(engine::GameObject* look) {
    return look->FindChild("Ground")->GetComponent<engine::SplineGround>();
  }
  static CameraShake* Shake(engine::GameObject* look) {
    return look->FindChild("Main Camera")->GetComponent<CameraShake>();
  }
  static std::shared_ptr<const WorldsVisuals> ShippedLooks() {
    return engine::Resources::Load<WorldsVisuals>("WorldLooks/WorldsVisuals");
  }
  void Clear() {
    // Loops over a copy of the root list, since destroying objects may change the list itself. The
    // frame afterwards lets the destruction take effect before the next level is built.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(GetScene().Roots()))
      GetScene().Destroy(root);
    Frames(1);
  }
};

TEST(WorldLooks, WorldsCycleThroughTheLooksAndIdsBelowOneHaveNone) {
  WorldsVisuals looks;
  // With three looks the index is (world - 1) modulo 3: world 4 gives 0, the first look again, and
  // world 6 gives 2, the third.
  looks.worldVisuals = {{"First", {}, ""}, {"Second", {}, ""}, {"Third", {}, ""}};
  const struct {
    int world;
    const char* background;
  } cases[] = {{1, "First"}, {2, "Second"}, {3, "Third"}, {4, "First"}, {6, "Third"}, {7, "First"}};
  for (const auto& c : cases) {
    const WorldVisuals* v = looks.GetVisuals(c.world);
    ASSERT_NE(v, nullptr) << c.world;
    EXPECT_EQ(v->WorldBackground, c.background) << c.world;
  }
  // Capturing starts after the valid lookups. The four errors expected are the three ids below one
  // plus the lookup in an empty list.
  engine::test::LogCapture log;
  for (int world : {0, -1, -4}) EXPECT_EQ(looks.GetVisuals(world), nullptr) << world;
  EXPECT_EQ(WorldsVisuals{}.GetVisuals(1), nullptr);
  EXPECT_EQ(log.Errors(), 4);
}

TEST_F(LevelVisuals, EachWorldOfTheCataloguesGetsItsOwnBackgroundAndGroundCoveringTheView) {
  const auto looks = ShippedLooks();
  ASSERT_TRUE(looks);
  // Becomes the highest world id found in the three mode catalogues. The looks must number at
  // least that many, or two of these worlds would share one through the wrap-around.
  int worlds = 0;
  const auto* catalogues = GameModeDataManager::Instance();
  ASSERT_EQ(catalogues->gameModesData.size(), 3u);
  for (const auto& mode : catalogues->gameModesData)
    for (const WorldData& w : mode->GetWorlds()) worlds = std::max(worlds, w.worldId);
  ASSERT_GE(worlds, 2);
  ASSERT_GE(looks->worldVisuals.size(), static_cast<std::size_t>(worlds)) << "every world its own look";

  std::vector<std::string> backgrounds, grounds;
  for (int world = 1; world <= worlds; ++world) {
    engine::GameObject* level = BuildLevel(world);
    Frames(1);
    // The background is told its world by this call, while the ground gets no call from the test
    // and must have taken its look during the frame before.
    Background(level)->SetBackground(world);
    const auto* picture = Background(level)->GetComponent<engine::SpriteRenderer>();
    const WorldVisuals* expected = looks->GetVisuals(world);
    EXPECT_EQ(picture->sprite, expected->WorldBackground);
    EXPECT_EQ(Ground(level)->profile.look, expected->GroundSpriteShape.look);
    EXPECT_NE(picture->GetLook(), nullptr) << picture->sprite;
    backgrounds.push_back(picture->sprite);
    grounds.push_back(Ground(level)->profile.look);

    const engine::Camera* camera = engine::Camera::Main();
    const float scale = picture->GetTransform().LocalScale().x;
    // The picture's own size times its scale, compared with the full view, which is twice the
    // camera's half extents. The 1e-4 leaves room for float rounding where the picture fits
    // exactly.
    const engine::Vec2 covered = picture->DrawnSize() * scale;
    EXPECT_GE(covered.x + 1e-4f, 2 * camera->HalfWidth());
    EXPECT_GE(covered.y + 1e-4f, 2 * camera->HalfHeight());
    Clear();
  }
  EXPECT_NE(backgrounds[0], backgrounds[1]);
  EXPECT_NE(grounds[0], grounds[1]);
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(LevelVisuals, AWorldBelowOneLogsAndLeavesTheAuthoredLook) {
  for (int world : {0, -2}) {
    engine::GameObject* level = BuildLevel(world);
    const std::string authoredGround = Ground(level)->profile.look;
    // Counted before the first frame, because the ground's error is raised there and must be part
    // of the two expected below.
    const int errors = log.Errors();
    Frames(1);
    Background(level)->SetBackground(world);
    const auto* picture = Background(level)->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->sprite, "") << world;
    EXPECT_EQ(picture->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(Ground(level)->profile.look, authoredGround);
    EXPECT_EQ(log.Errors(), errors + 2) << "one for the ground, one for the background";
    Clear();
  }
}

TEST_F(LevelVisuals, WithoutAControllerTheGroundKeepsItsAuthoredProfile) {
  engine::GameObject* level = engine::Instantiate("WorldLooks/LevelLook");
  ASSERT_NE(level, nullptr);
  const std::string authored = Ground(level)->profile.look;
  // A missing controller is a quiet case, unlike a world id below one: the profile stays and
  // nothing is logged as an error.
  Frames(2);
  EXPECT_EQ(Ground(level)->profile.look, authored);
  EXPECT_EQ(log.Errors(), 0);
}

// The view is 8 units high. The 20 by 5 picture is four times as wide as high, so in any view
// narrower than 4:1 the height decides: 8 / 5 = 1.6, which makes it 32 wide. The 2 by 8 picture is
// a quarter as wide as high, so in any view wider than 1:4 the width decides and the height runs
// over. World 3 wraps round to the first picture.
TEST_F(LevelVisuals, ThePictureIsScaledByTheLargerRatioSoItAlwaysCoversTheView) {
  const std::filesystem::path previousRoot = engine::Resources::DataRoot();
  const auto root = folder.path / "data";
  // The looks and pictures are written under this root, so it has to be set before the template
  // that names them is instantiated.
  engine::Resources::SetDataRoot(root);
  std::filesystem::create_directories(root / "Looks");
  std::filesystem::create_directories(root / "Resources");
  std::ofstream(root / "Looks" / "Wide.json") << R"({"shape": "box", "size": [20, 5]})";
  std::ofstream(root / "Looks" / "Narrow.json") << R"({"shape": "box", "size": [2, 8]})";
  std::ofstream(root / "Resources" / "Looks.json")
      << R"({"worldVisuals": [{"WorldBackground": "Wide"}, {"WorldBackground": "Narrow"}]})";
  engine::GameObject* level = engine::Instantiate(*engine::Template::Parse("Level", "Level.json", R"({
    "children": [
      {"name": "Camera", "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera", "orthographicSize": 4}]},
      {"name": "Background", "components": [{"type": "SpriteRenderer"},
        {"type": "LevelBackgroundManager", "worldsVisuals": "Looks"}]}]
  })"));
  ASSERT_NE(level, nullptr);
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const float viewW = 2 * 4 * camera->Aspect(), viewH = 2 * 4.0f;
  const struct {
    int world;
    bool fitsHeight;  // else the width
  } cases[] = {{1, true}, {2, false}, {3, true}};
  for (const auto& c : cases) {
    Background(level)->SetBackground(c.world);
    const auto* picture = Background(level)->GetComponent<engine::SpriteRenderer>();
    const engine::Vec3 scale = picture->GetTransform().LocalScale();
    // One factor for all axes keeps the picture's proportions; only then does fitting one side
    // make the other run over.
    EXPECT_EQ(scale.x, scale.y);
    EXPECT_EQ(scale.x, scale.z);
    const engine::Vec2 covered = picture->DrawnSize() * scale.x;
    if (c.fitsHeight) {
      EXPECT_FLOAT_EQ(covered.y, viewH) << c.world;
      EXPECT_GT(covered.x, viewW) << c.world;
    } else {
      EXPECT_FLOAT_EQ(covered.x, viewW) << c.world;
      EXPECT_GT(covered.y, viewH) << c.world;
    }
  }
  // Switching the object off must empty the sprite name again, so the picture is not held by an
  // inactive background.
  level->FindChild("Background")->SetActive(false);
  EXPECT_EQ(Background(level)->GetComponent<engine::SpriteRenderer>()->sprite, "");
  engine::Resources::SetDataRoot(previousRoot);
}

// The boss banner's values: the longest shake the game asks for.
void SetBannerShake(CameraShake& shake) {
  shake.shakeSpeed = 10;
  shake.shakeRange = 0.1f;
  shake.shakeTime = 2.8f;
}

TEST_F(LevelVisuals, AnExplodingBoxShakesCameraAndBackgroundInsideAShrinkingDiscThenRestsExactly) {
  engine::GameObject* level = BuildLevel(1);
  Frames(1);
  CameraShake* shake = Shake(level);
  SetBannerShake(*shake);
  engine::Transform& camera = shake->GetTransform();
  engine::Transform& background = level->FindChild("Background")->GetTransform();
  const engine::Vec3 rest = camera.Position();
  ASSERT_EQ(rest, shake->StartPos());

  ASSERT_TRUE(GameActions::OnExplosionBoxDestroyed.HasListeners());
  GameActions::OnExplosionBoxDestroyed.Invoke();
  // The event is handled within Invoke itself: no frame has passed yet, and the camera has already
  // left its rest position.
  EXPECT_NE(camera.Position(), rest) << "the shake moves in the frame it starts";
  const double started = engine::Time::Now();
  // At 60 frames a second this is 10 / 60, about 0.167, which is longer than the shake range of
  // 0.1. A single step can therefore carry the camera out of the disc.
  const float step = shake->shakeSpeed / 60.0f;
  engine::Vec3 last = camera.Position();
  double restedAt = -1;
  // 200 frames are about 3.3 s, more than the 2.8 s of the shake. If the camera never comes to
  // rest, the loop still ends and the -1 in restedAt fails the check after it.
  for (int frame = 0; frame < 200 && restedAt < 0; ++frame) {
    Frames(1);
    const engine::Vec3 now = camera.Position();
    // The background follows the camera in x and y but keeps its own depth of 0, so it stays
    // centred in the view during the shake.
    EXPECT_EQ(background.Position(), (engine::Vec3{now.x, now.y, 0}));
    EXPECT_EQ(now.z, rest.z);
    // Compared exactly on purpose: the end of a shake has to put back the stored start position,
    // not one close to it, or small offsets would add up over many shakes.
    if (now == rest) {
      restedAt = engine::Time::Now() - started;
      break;
    }
    const float t = static_cast<float>(engine::Time::Now() - started);
    // The disc shrinks linearly with time: halfway, at 1.4 s, the radius is 0.05. Two steps of
    // slack cover a camera that moves at constant speed and so overshoots the disc.
    const float radius = (1 - t / shake->shakeTime) * shake->shakeRange;
    EXPECT_LE(std::hypot(now.x, now.y), radius + 2 * step + 1e-4f) << t;
    EXPECT_NEAR(std::hypot(now.x - last.x, now.y - last.y), step, 1e-4f) << "constant speed at " << t;
    last = now;
  }
  // Rest is due in the first frame after the full time, so it may come up to one frame late; the
  // extra half frame absorbs rounding in the clock.
  EXPECT_GT(restedAt, 2.8);
  EXPECT_LE(restedAt, 2.8 + 1.5 / 60.0);
  Frames(30);
  EXPECT_EQ(camera.Position(), rest);
}

TEST_F(LevelVisuals, ASecondExplosionRestartsTheShakeWithItsFullTime) {
  engine::GameObject* level = BuildLevel(1);
  Frames(1);
  CameraShake* shake = Shake(level);
  shake->shakeSpeed = 4;
  shake->shakeRange = 0.3f;
  shake->shakeTime = 0.8f;
  engine::Transform& camera = shake->GetTransform();
  const engine::Vec3 rest = camera.Position();
  GameActions::OnExplosionBoxDestroyed.Invoke();
  Frames(30);
  GameActions::OnExplosionBoxDestroyed.Invoke();
  Frames(30);  // 1.0 s after the first: the first alone would be over
  EXPECT_NE(camera.Position(), rest);
  // The second shake began at 0.5 s. After the earlier 30 frames it had run 0.5 of its 0.8 s; 20
  // more bring it to about 0.83 s, so it is over.
  Frames(20);
  EXPECT_EQ(camera.Position(), rest);
}

TEST_F(LevelVisuals, AShakeWithNoTimeLogsAndLeavesTheCameraAtRest) {
  engine::GameObject* level = BuildLevel(1);
  Frames(1);
  CameraShake* shake = Shake(level);
  // The shrinking radius divides elapsed time by this value, so 0 must be refused before any
  // position is worked out from it.
  shake->shakeTime = 0;
  const engine::Vec3 rest = shake->GetTransform().Position();
  GameActions::OnExplosionBoxDestroyed.Invoke();
  Frames(3);
  EXPECT_EQ(shake->GetTransform().Position(), rest);
  EXPECT_TRUE(std::isfinite(shake->GetTransform().Position().x));
  EXPECT_TRUE(log.Mentions("needs a shake time above 0"));
}

TEST_F(LevelVisuals, ADestroyedCameraNoLongerListensForExplosions) {
  engine::GameObject* level = BuildLevel(1);
  Frames(1);
  // Compared as a difference, because other components of the level may listen to the same event.
  const std::size_t listening = GameActions::OnExplosionBoxDestroyed.Count();
  GetScene().Destroy(level->FindChild("Main Camera"));
  Frames(1);
  EXPECT_EQ(GameActions::OnExplosionBoxDestroyed.Count(), listening - 1);
  // Raising the event once more shows that no callback into the destroyed camera is left behind.
  GameActions::OnExplosionBoxDestroyed.Invoke();
  Frames(1);
}

// Draws every world look as the level shows it, into build/world-looks/, for a person to look at; every
// picture and ground look it names must be found.
TEST_F(LevelVisuals, EveryWorldLookRendersWithItsPictureAndGround) {
  ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "world looks"));
  const auto looks = ShippedLooks();
  ASSERT_TRUE(looks);
  const std::filesystem::path out = std::filesystem::path(TS_BINARY_DIR) / "world-looks";
  std::filesystem::create_directories(out);
  const int count = static_cast<int>(looks->worldVisuals.size());
  // World ids start at 1, and the count of looks is the last id before they repeat.
  for (int world = 1; world <= count; ++world) {
    engine::GameObject* level = BuildLevel(world);
    Frames(1);
    Background(level)->SetBackground(world);
    // Drawn by hand, because the picture saved next is the one this call renders.
    engine::Graphics::RenderFrame(GetScene());
    EXPECT_TRUE(engine::Graphics::SavePng((out / ("world_" + std::to_string(world) + ".png")).string()));
    Clear();
  }
  // Stricter than counting errors: a line of any level fails the test. The message after << is
  // evaluated only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;
  engine::Graphics::Shutdown();
}

}  // namespace
