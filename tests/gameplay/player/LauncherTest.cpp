#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/anim/Animator.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/player/CharacterLifes.h"
#include "gameplay/player/CharacterThrower.h"
#include "gameplay/player/GrenadeThrower.h"
#include "gameplay/player/IBullet.h"
#include "gameplay/player/ThrowTrajectory.h"
#include "tests/gameplay/player/PlayerTestSupport.h"

namespace {

constexpr const char* STANDARD = "Prefabs/Player/PlayerStandard";
constexpr const char* GUN = "Prefabs/Player/PlayerGun";
constexpr const char* GRENADES = "Prefabs/Player/PlayerGrenades";
constexpr const char* TEST_BULLET = "Tests/RecordingBullet";

// A shot that writes down where it was made and what it was told.
class RecordingBullet : public IBullet {
 public:
  struct Shot {
    engine::Vec3 at;
    engine::Vec3 vector;
  };
  static inline std::vector<Shot> shots;

  void Shoot(engine::Vec3 vector) override { shots.push_back({GetTransform().Position(), vector}); }
};

struct Heard {
  static inline std::vector<engine::GameObject*> shooters;
  static inline int throws = 0;
  static void Shooter(engine::GameObject& o) { shooters.push_back(&o); }
  static void Thrown() { ++throws; }
};

class LauncherTest : public playertest::PlayerFixture {
 protected:
  LauncherTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    RegisterEnemiesComponents(registry);
    registry.Register<RecordingBullet>("RecordingBullet");
    RecordingBullet::shots.clear();
    Heard::shooters.clear();
    Heard::throws = 0;
    GameActions::OnPlayerShoot.Register(Observable::Callback<engine::GameObject&>::Of(&Heard::Shooter));
    CharacterThrower::onCharacterThrowed.Add(Observable::Callback<>::Of(&Heard::Thrown));
    Keep(TEST_BULLET, R"({"components": [{"type": "RecordingBullet"}]})");
  }
  ~LauncherTest() override {
    GameActions::OnPlayerShoot.Unregister(Observable::Callback<engine::GameObject&>::Of(&Heard::Shooter));
    CharacterThrower::onCharacterThrowed.Remove(Observable::Callback<>::Of(&Heard::Thrown));
    for (const std::string& path : kept) engine::Resources::Release(typeid(engine::Template), path);
    engine::Resources::UnloadUnused();
  }

  // A template only this test knows, found by path like one on disk.
  void Keep(const std::string& path, const std::string& json) {
    auto t = engine::Template::Parse(path.substr(path.rfind('/') + 1), path + ".json", json);
    ASSERT_TRUE(t) << path;
    engine::Resources::Hold(typeid(engine::Template), path, t);
    kept.push_back(path);
  }

  // The character template with its launcher's shot re-pointed, as a level would nest it.
  engine::GameObject* SpawnWithShot(const char* character, const char* launcher, const char* shot,
                                    engine::Vec3 at) {
    const std::string path = std::string("Tests/") + launcher + "/" + shot;
    Keep(path, std::string(R"({"template": ")") + character + R"(", "components": [{"type": ")" + launcher +
                   R"(", "bulletPrefab": ")" + shot + R"("}]})");
    return Spawn(path.c_str(), at);
  }

  static engine::Vec3 PositionOf(engine::GameObject& character, const char* path) {
    engine::GameObject* o = character.FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetTransform().Position() : engine::Vec3{};
  }
  static std::vector<engine::Vec3> Dots(engine::GameObject& character) {
    std::vector<engine::Vec3> dots;
    for (const engine::ObjectRef& dot : character.GetComponent<ThrowTrajectory>()->points)
      dots.push_back(dot->GetTransform().Position());
    return dots;
  }
  static bool PreviewShown(engine::GameObject& character) {
    return character.GetComponent<ThrowTrajectory>()->trajectoryPointsParentObject->ActiveSelf();
  }
  float Gravity() { return engine::PhysicsWorld::Of(world.scene).Gravity().y; }

  std::vector<std::string> kept;
};

// Records the body before every physics step, so flight time is counted in steps.
class StepRecorder : public engine::Component {
 public:
  struct Pose {
    engine::Vec3 root;
    engine::Vec2 centre;  // of the mass of every body in the character
  };
  std::vector<Pose> poses;
  void PhysicsTick() override {
    engine::Vec2 weighted;
    float mass = 0.0f;
    for (const engine::Rigidbody2D* body : Object().GetComponentsInChildren<engine::Rigidbody2D>()) {
      weighted = weighted + body->WorldCenterOfMass() * body->Mass();
      mass += body->Mass();
    }
    poses.push_back({GetTransform().Position(), mass > 0.0f ? weighted * (1.0f / mass) : engine::Vec2{}});
  }
};

}  // namespace

// The drag's arc starts at the speed a body of the ragdoll's total mass gets from the force; the
// launched body's root then flies that arc for the first half second.
TEST_F(LauncherTest, ADragAndReleaseLaunchesTheCharacterAlongThePreviewedArc) {
  engine::GameObject* player = Spawn(STANDARD, {-2, -5, 0});
  auto* thrower = player->GetComponent<CharacterThrower>();
  auto* ragdoll = player->GetComponent<Ragdoll2D>();
  ASSERT_NE(thrower, nullptr);
  Frames(2);
  Press({0, 0});
  MoveTo({0.4f, 0.2f});
  ASSERT_TRUE(PreviewShown(*player));
  const engine::Vec3 origin = PositionOf(*player, "ShootPoint");
  const std::vector<engine::Vec3> dots = Dots(*player);
  ASSERT_GE(dots.size(), 2u);
  // What the first dot shows, read back from the picture alone.
  const float dt = player->GetComponent<ThrowTrajectory>()->trajectorySimulationDelta;
  const engine::Vec2 shown{(dots[0].x - origin.x) / dt,
                           (dots[0].y - origin.y - 0.5f * Gravity() * dt * dt) / dt};
  const engine::Vec2 aim = engine::Vec2{1, 1}.Normalized() * 1.5f + engine::Vec2{0.8f, 0.4f};
  EXPECT_NEAR(shown.Length(), aim.Length() * thrower->throwForce * 0.02f / ragdoll->TotalMass(), 0.02f);
  EXPECT_NEAR(std::atan2(shown.y, shown.x), std::atan2(aim.y, aim.x), 1e-3f);

  Release({0.4f, 0.2f});
  auto* steps = player->AddComponent<StepRecorder>();
  ASSERT_EQ(Heard::shooters.size(), 1u);
  EXPECT_EQ(Heard::shooters[0], player);
  EXPECT_EQ(Heard::throws, 1);
  EXPECT_TRUE(ragdoll->RagdollEnabled());
  EXPECT_FALSE(player->GetComponentInChildren<engine::Animator>()->Enabled());
  EXPECT_FALSE(PreviewShown(*player));

  Frames(40);
  ASSERT_GE(steps->poses.size(), 26u);
  // Taken before the step that carries the launch force.
  const StepRecorder::Pose& start = steps->poses[0];
  for (std::size_t n = 1; n <= 25; ++n) {
    const float t = static_cast<float>(n) * 0.02f;
    const engine::Vec2 arc = shown * t + engine::Vec2{0, 0.5f * Gravity() * t * t};
    const std::string what = "step " + std::to_string(n);
    // The body as a whole flies the arc; the step's Euler integration lags it by g dt t / 2 at most.
    playertest::ExpectNear(engine::Vec3(steps->poses[n].centre - start.centre), arc, 0.06f,
                           what + ", centre");
    // The root is the hip, which swings about the body's centre as the limbs trail.
    const engine::Vec3 flown = steps->poses[n].root - start.root;
    EXPECT_NEAR(flown.x, arc.x, 0.25f) << what;
    EXPECT_NEAR(flown.y, arc.y, 0.25f) << what;
  }
}

// Kept as it plays: nothing stops a second launch in the air, and it starts from a standstill.
TEST_F(LauncherTest, ASecondLaunchInTheAirStartsAfreshFromTheNewAim) {
  engine::GameObject* player = Spawn(STANDARD, {-2, -5, 0});
  Frames(2);
  Press({0, 0});
  Release({0, 0});
  Frames(10);
  auto* root = player->GetComponent<engine::Rigidbody2D>();
  ASSERT_GT(root->Velocity().Length(), 1.0f);
  // The finger pulled back past the drag's start turns this aim to the left.
  Press({0, 0});
  MoveTo({-1.06f, -0.53f});
  Release({-1.06f, -0.53f});
  Frames(2);
  EXPECT_EQ(Heard::shooters.size(), 2u);
  EXPECT_EQ(Heard::throws, 2);
  EXPECT_LT(root->Velocity().x, 0.0f);
}

// A release whose aim came back to nothing is no shot for any launcher: nothing flies, nothing is
// announced, the preview goes away.
TEST_F(LauncherTest, AReleaseWithAZeroAimDoesNothing) {
  struct Case {
    const char* character;
    const char* shotLauncher;  // re-pointed at the recording shot; none for the self-launch
    engine::Vec2 press;
    // Where the finger ends, from the press; the pointing input's case ends on its origin instead.
    engine::Vec2 pullBack;
  };
  // The drag starts 1.5 m along 45 degrees and moves twice the finger's way, so a finger pulled back
  // 0.53 m on each axis cancels it; the pointing input has no direction when the finger is on its origin.
  const std::vector<Case> cases = {
      {STANDARD, nullptr, {0, 0}, {-0.5303301f, -0.5303301f}},
      {GRENADES, "GrenadeThrower", {0, 0}, {-0.5303301f, -0.5303301f}},
      {GUN, "CharacterBulletShoot", {2, -2.5f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    engine::GameObject* player = c.shotLauncher
                                     ? SpawnWithShot(c.character, c.shotLauncher, TEST_BULLET, {0, -3, 0})
                                     : Spawn(c.character, {0, -3, 0});
    // Held still, so the arm's origin is where the finger lands.
    player->GetComponent<engine::Animator>()->SetEnabled(false);
    Frames(2);
    const bool pointing = c.shotLauncher && std::string(c.shotLauncher) == "CharacterBulletShoot";
    const engine::Vec2 end = pointing ? PositionOf(*player, "Torso/GunArm").XY() : c.press + c.pullBack;
    Press(c.press);
    MoveTo(end);
    Release(end);
    Frames(5);
    EXPECT_TRUE(RecordingBullet::shots.empty());
    EXPECT_TRUE(Heard::shooters.empty());
    EXPECT_EQ(Heard::throws, 0);
    EXPECT_FALSE(player->GetComponent<Ragdoll2D>()->RagdollEnabled());
    EXPECT_EQ(player->GetTransform().Position().y, -3.0f);
    if (player->GetComponent<ThrowTrajectory>()) {
      EXPECT_FALSE(PreviewShown(*player));
    }
    world.scene.DestroyNow(player);
  }
}

// Each release fires one new bullet from the muzzle, told the unit aim direction as it is.
TEST_F(LauncherTest, TheGunFiresANewBulletFromTheMuzzleWithTheRawAim) {
  engine::GameObject* player = SpawnWithShot(GUN, "CharacterBulletShoot", TEST_BULLET, {0, -3, 0});
  Frames(2);
  const engine::Vec2 origin = PositionOf(*player, "Torso/GunArm").XY();
  const std::vector<engine::Vec2> fingers = {{3, 1}, {-2, -2.5f}, {0.12f, 4}};
  for (std::size_t i = 0; i < fingers.size(); ++i) {
    Press(fingers[i]);
    Release(fingers[i]);
    ASSERT_EQ(RecordingBullet::shots.size(), i + 1);
    const RecordingBullet::Shot& shot = RecordingBullet::shots.back();
    const engine::Vec2 direction = (fingers[i] - origin).Normalized();
    // The idle breathing moves the arm's origin by millimetres.
    playertest::ExpectNear(shot.vector, direction, 5e-3f, "aim " + std::to_string(i));
    EXPECT_NEAR(shot.vector.XY().Length(), 1.0f, 1e-5f);
    // The arm has turned to the aim and not yet swung back.
    const engine::Vec3 muzzle = PositionOf(*player, "Torso/GunArm/Muzzle");
    playertest::ExpectNear(shot.at, muzzle.XY(), 0.01f, "muzzle " + std::to_string(i));
    ASSERT_EQ(Heard::shooters.size(), i + 1);
    EXPECT_EQ(Heard::shooters.back(), player);
    Frames(40);
  }
  EXPECT_EQ(world.scene.FindObjectsOfType<RecordingBullet>().size(), fingers.size());
  EXPECT_FALSE(player->GetComponent<Ragdoll2D>()->RagdollEnabled());
}

// The grenade leaves the throw point with the impulse that gives it the previewed start speed, the
// preview flying the grenade template's own mass and gravity scale.
TEST_F(LauncherTest, TheGrenadeIsThrownFromTheThrowPointWithItsForce) {
  struct Case {
    const char* name;
    const char* json;
    float mass, gravityScale;
  };
  Keep(
      "Tests/HeavyGrenade",
      R"({"components": [{"type": "Rigidbody2D", "mass": 2.5, "gravityScale": 0.5}, {"type": "RecordingBullet"}]})");
  const std::vector<Case> cases = {
      {"its own body", R"({"template": "Tests/HeavyGrenade"})", 2.5f, 0.5f},
      {"a nested body, mass overridden",
       R"({"template": "Tests/HeavyGrenade", "components": [{"type": "Rigidbody2D", "mass": 0.8}]})", 0.8f,
       0.5f},
      {"no body: a body's defaults", R"({"components": [{"type": "RecordingBullet"}]})", 1.0f, 1.0f},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string grenade = "Tests/Grenade" + std::to_string(i);
    Keep(grenade, c.json);
    engine::GameObject* player = SpawnWithShot(GRENADES, "GrenadeThrower", grenade.c_str(), {-2, -4, 0});
    auto* thrower = player->GetComponent<GrenadeThrower>();
    EXPECT_FLOAT_EQ(thrower->grenadeMass, c.mass);
    EXPECT_FLOAT_EQ(thrower->grenadeGravityScale, c.gravityScale);
    Frames(2);
    RecordingBullet::shots.clear();
    Heard::shooters.clear();
    Press({0, 0});
    MoveTo({0.5f, 0.5f});
    const engine::Vec3 origin = PositionOf(*player, "ThrowPoint");
    const engine::Vec3 firstDot = Dots(*player)[0];
    Release({0.5f, 0.5f});
    ASSERT_EQ(RecordingBullet::shots.size(), 1u);
    const RecordingBullet::Shot& shot = RecordingBullet::shots[0];
    const engine::Vec2 aim = engine::Vec2{1, 1}.Normalized() * 1.5f + engine::Vec2{1, 1};
    playertest::ExpectNear(shot.vector, aim * thrower->throwForce * 0.02f, 1e-3f, "impulse");
    playertest::ExpectNear(shot.at, origin.XY(), 1e-4f, "throw point");
    // The impulse over the mass is the speed the first dot shows.
    const float dt = 0.05f;
    const engine::Vec2 impulseSpeed = shot.vector.XY() * (1.0f / c.mass);
    playertest::ExpectNear(
        firstDot,
        origin.XY() + impulseSpeed * dt + engine::Vec2{0, 0.5f * Gravity() * c.gravityScale * dt * dt}, 1e-3f,
        "first dot");
    EXPECT_FALSE(PreviewShown(*player));
    ASSERT_EQ(Heard::shooters.size(), 1u);
    EXPECT_EQ(Heard::shooters[0], player);
    EXPECT_FALSE(player->GetComponent<Ragdoll2D>()->RagdollEnabled());
    world.scene.DestroyNow(player);
  }
}

// A shot template that is missing or makes no bullet fires nothing and is not announced.
TEST_F(LauncherTest, AShotThatCannotBeMadeIsNotAnnounced) {
  Keep("Tests/NotABullet", R"({"name": "NotABullet"})");
  for (const char* shot : {"Tests/NoSuchShot", "Tests/NotABullet"}) {
    SCOPED_TRACE(shot);
    engine::GameObject* player = SpawnWithShot(GUN, "CharacterBulletShoot", shot, {0, -3, 0});
    Frames(2);
    log.lines.clear();
    Press({3, 0});
    Release({3, 0});
    Frames(1);
    EXPECT_TRUE(Heard::shooters.empty());
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(world.scene.Find("NotABullet"), nullptr);
    world.scene.DestroyNow(player);
    log.lines.clear();
  }
}

// Bosses and the teleport drop the character without a push: no launch event, no shot.
TEST_F(LauncherTest, StartRagdollDropsTheCharacterWithoutAPush) {
  engine::GameObject* player = Spawn(STANDARD, {0, -3, 0});
  auto* thrower = player->GetComponent<CharacterThrower>();
  engine::GameObject* hat = world.scene.CreateObject("Hat");
  thrower->onThrowDisable.push_back(hat->Handle());
  Frames(2);
  thrower->StartRagdoll();
  EXPECT_FALSE(hat->ActiveSelf());
  EXPECT_TRUE(player->GetComponent<Ragdoll2D>()->RagdollEnabled());
  EXPECT_FALSE(player->GetComponentInChildren<engine::Animator>()->Enabled());
  EXPECT_EQ(Heard::throws, 0);
  EXPECT_TRUE(Heard::shooters.empty());
  Frames(1);
  const engine::Vec2 v = player->GetComponent<engine::Rigidbody2D>()->Velocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  EXPECT_LT(v.y, 0.0f);
}

// A loss is granted at most once a second of game time; the start counts as the last loss.
TEST_F(LauncherTest, LivesAreLostAtMostOnceASecond) {
  auto* lifes = Spawn(STANDARD, {0, -3, 0})->GetComponent<CharacterLifes>();
  ASSERT_NE(lifes, nullptr);
  struct Step {
    double at;
    bool granted;
  };
  const double start = engine::Time::Now();
  const std::vector<Step> steps = {{0.5, false}, {1.05, true}, {1.5, false}, {2.1, true}, {2.1, false}};
  for (const Step& s : steps) {
    while (engine::Time::Now() - start < s.at) Frames(1);
    EXPECT_EQ(lifes->OnLifeLost(), s.granted) << "at " << s.at;
  }
}

// Mid-flight picture of the launched character, written for a look at it.
TEST_F(LauncherTest, MidFlightScreenshotShowsTheLaunchedRagdoll) {
  ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "test"));
  camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1};
  engine::GameObject* player = Spawn(STANDARD, {-3, -5, 0});
  Frames(2);
  Press({0, 0});
  MoveTo({0.6f, 0.4f});
  Release({0.6f, 0.4f});
  Frames(24);
  EXPECT_GT(player->GetTransform().Position().y, -4.0f);
  engine::Graphics::RenderFrame(world.scene);
  const std::string file = std::string(TS_BINARY_DIR) + "/mid-flight.png";
  EXPECT_TRUE(engine::Graphics::SavePng(file));
  engine::Graphics::Shutdown();
}
