/*
 * Checks the dotted preview of a throw against the ballistic formula, then the aimers that turn a
 * character's arm and draw its line. Previews are built from a small JSON template so that time
 * span and dot spacing can vary, and are driven directly through Show and Hide. The character
 * tests go through the pointer instead: a press aims, a release ends the aim and lets the arm
 * swing back. The last test joins both halves, with a recorder passing the aim on to the preview,
 * and saves a picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/anim/Animator.h"
#include "gameplay/player/DirectionAimer.h"
#include "gameplay/player/LookAtAimer.h"
#include "gameplay/player/ThrowIndicatorCompount.h"
#include "gameplay/player/ThrowTrajectory.h"
#include "tests/gameplay/player/PlayerTestSupport.h"

namespace {

class TrajectoryTest : public playertest::PlayerFixture {
 protected:
  // The two numbers fix how many dots are made, since the dots are created with the component and
  // not by Show. Null if the template cannot be instantiated.
  ThrowTrajectory* Preview(float time, float delta) {
    auto t = engine::Template::Parse(
        "Thrower", "Prefabs/Thrower.json",
        R"({"components": [{"type": "ThrowTrajectory", "trajectorySimulationTime": )" + std::to_string(time) +
            R"(, "trajectorySimulationDelta": )" + std::to_string(delta) +
            R"(, "trajectoryPointPrefab": "Prefabs/Player/TrajectoryPoint"}]})");
    engine::GameObject* o = engine::Instantiate(*t);
    return o ? o->GetComponent<ThrowTrajectory>() : nullptr;
  }
};

struct ArcCase {
  const char* name;
  float time, delta;
  engine::Vec3 origin, direction;
  float force, mass, gravityScale;
  engine::Vec2 worldGravity;
};

}  // namespace

// Dot i stands where a body pushed by direction x force for one 0.02 s step flies after (i + 1) steps:
// start velocity = direction x force x 0.02 / mass, and the world's gravity times the scale pulls it.
TEST_F(TrajectoryTest, TheDotsFollowTheBallisticArcOfTheThrow) {
  // Each row moves one thing away from the defaults or tests a limit. For the defaults the start
  // velocity is 1 x 100 x 0.02 / 1 = 2 on both axes, so dot 0 at 0.05 s stands at x 0.1 and y 0.1
  // - 0.0123 = 0.0877.
  const std::vector<ArcCase> cases = {
      {"defaults", 1.0f, 0.05f, {0, 0, 0}, {1, 1, 0}, 100, 1, 1, {0, -9.81f}},
      {"left and heavy", 1.0f, 0.05f, {2, -1, 0}, {-3, 0.5f, 0}, 400, 4, 1, {0, -9.81f}},
      {"three dots at 0.3 s steps", 1.0f, 0.3f, {0, 0, 0}, {0.6f, 0.8f, 0}, 150, 1.5f, 1, {0, -9.81f}},
      {"no gravity scale: a straight line", 1.0f, 0.05f, {1, 1, 0}, {1, -2, 0}, 50, 1, 0, {0, -9.81f}},
      {"double gravity", 0.6f, 0.05f, {0, 0, 0}, {0, 1, 0}, 200, 1, 2, {0, -9.81f}},
      {"only the world's y gravity counts", 1.0f, 0.1f, {0, 0, 0}, {1, 0, 0}, 100, 1, 1, {3, -5}},
      {"a zero aim drops from the origin", 0.5f, 0.05f, {0, 2, 0}, {0, 0, 0}, 100, 1, 1, {0, -9.81f}},
  };
  for (const ArcCase& c : cases) {
    engine::PhysicsWorld::Of(world.scene).SetGravity(c.worldGravity);
    ThrowTrajectory* preview = Preview(c.time, c.delta);
    ASSERT_NE(preview, nullptr) << c.name;
    // The small addition keeps a quotient that rounds to just under a whole number from losing a
    // dot: 1 / 0.05 must give 20. A true fraction is still cut, as 1 / 0.3 = 3.33 gives 3.
    const int n = static_cast<int>(c.time / c.delta + 1e-4f);
    ASSERT_EQ(static_cast<int>(preview->points.size()), n) << c.name;
    preview->Show(c.origin, c.direction, c.force, c.mass, c.gravityScale);
    const float vx = c.direction.x * c.force * 0.02f / c.mass;
    const float vy = c.direction.y * c.force * 0.02f / c.mass;
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i + 1) * c.delta;
      const engine::Vec3 dot = preview->points[static_cast<std::size_t>(i)]->GetTransform().Position();
      const std::string what = std::string(c.name) + ", dot " + std::to_string(i);
      // No gravity term on x, even in the row whose world gravity has an x of 3.
      EXPECT_NEAR(dot.x, c.origin.x + vx * t, 1e-3f) << what;
      EXPECT_NEAR(dot.y, c.origin.y + vy * t + 0.5f * c.worldGravity.y * c.gravityScale * t * t, 1e-3f)
          << what;
      EXPECT_EQ(dot.z, 0.0f) << what;
    }
    EXPECT_TRUE(preview->trajectoryPointsParentObject->ActiveInHierarchy()) << c.name;
    // The dots' parent is a top-level object and would stay behind if only the preview went. It
    // goes first because it is reached through the preview.
    world.scene.DestroyNow(preview->trajectoryPointsParentObject.Get());
    world.scene.DestroyNow(&preview->Object());
  }
}

// The dots live at the scene's top level, hidden until shown, shrinking from 0.6 to 0.41.
TEST_F(TrajectoryTest, DotsAreMadeOnceUnderTheirOwnTopLevelParentAndShrinkAlongTheArc) {
  ThrowTrajectory* preview = Preview(1.0f, 0.05f);
  engine::GameObject* parent = preview->trajectoryPointsParentObject.Get();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Name(), "TrajectoryPoints");
  EXPECT_EQ(parent->Parent(), nullptr);
  EXPECT_FALSE(parent->ActiveSelf());
  EXPECT_NEAR(preview->points.front()->GetTransform().LocalScale().x, 0.6f, 1e-5f);
  // Twenty dots have 19 gaps between them, so the drop of 0.19 averages 0.01 a dot.
  EXPECT_NEAR(preview->points.back()->GetTransform().LocalScale().x, 0.41f, 1e-5f);
  EXPECT_EQ(preview->points[3]->Parent(), parent);
}

TEST_F(TrajectoryTest, OverlapReachesOneAndThreeQuarterMetresFromTheNearestDot) {
  ThrowTrajectory* preview = Preview(1.0f, 0.05f);
  preview->Show({0, 0, 0}, {1, 0, 0}, 100, 1, 0);  // dots along y = 0 from x = 0.1 to 2
  // The last dot is at x 2, so this point is exactly at the limit, which still counts; one
  // centimetre further does not.
  EXPECT_TRUE(preview->IsOverlapping({2.0f + 1.75f, 0, 0}));
  EXPECT_FALSE(preview->IsOverlapping({2.0f + 1.76f, 0, 0}));
  // The tenth dot is at x 1, straight below this point, so the distance is 1.7.
  EXPECT_TRUE(preview->IsOverlapping({1.0f, 1.7f, 0}));
  // Depth counts: the dots lie at z = 0.
  EXPECT_FALSE(preview->IsOverlapping({1.0f, 0, 1.8f}));

  // 0.04 / 0.05 is less than one step, so no dots are made; showing such a preview must work and
  // overlap nothing, not even its own origin.
  ThrowTrajectory* none = Preview(0.04f, 0.05f);
  EXPECT_TRUE(none->points.empty());
  none->Show({0, 0, 0}, {1, 1, 0}, 100, 1, 1);
  EXPECT_FALSE(none->IsOverlapping({0, 0, 0}));

  // The empty preview comes first, so its "no" must not end the search: the point is 1 m from the
  // other one's last dot.
  ThrowIndicatorCompount both({none, preview});
  EXPECT_TRUE(both.IsOverlapping({3.0f, 0, 0}));
  both.Hide();
  EXPECT_FALSE(preview->trajectoryPointsParentObject->ActiveSelf());
}

// A switched-off preview ignores Show but still hides; a throw without mass shows nothing and says so.
TEST_F(TrajectoryTest, ADisabledPreviewOrAMasslessThrowShowsNothing) {
  ThrowTrajectory* preview = Preview(1.0f, 0.05f);
  engine::GameObject* parent = preview->trajectoryPointsParentObject.Get();
  preview->SetEnabled(false);
  preview->Show({0, 0, 0}, {1, 1, 0}, 100, 1, 1);
  EXPECT_FALSE(parent->ActiveSelf());
  preview->SetEnabled(true);
  preview->Show({0, 0, 0}, {1, 1, 0}, 100, 1, 1);
  EXPECT_TRUE(parent->ActiveSelf());
  // Switched off while the dots are visible, to prove that Hide works regardless of the enabled
  // state.
  preview->SetEnabled(false);
  preview->Hide();
  EXPECT_FALSE(parent->ActiveSelf());

  preview->SetEnabled(true);
  const engine::Vec3 before = preview->points[0]->GetTransform().Position();
  // The start velocity divides by the mass, so zero has to be turned away before any dot is moved.
  // The aim differs from the earlier one, so a moved dot would be noticed.
  preview->Show({0, 0, 0}, {5, 5, 0}, 100, 0, 1);
  EXPECT_FALSE(parent->ActiveSelf());
  EXPECT_EQ(preview->points[0]->GetTransform().Position(), before);
  // Exactly one, so the Show calls ignored while switched off logged nothing.
  EXPECT_EQ(log.Errors(), 1);
}

// The pointing character: its gun arm follows the aim (mirrored characters turn it by the angle minus
// 180), the dotted line runs from the muzzle while aiming, and after the release the arm swings back.
TEST_F(TrajectoryTest, AimersTurnThePartDrawTheLineAndSwingBack) {
  engine::GameObject* player = Spawn("Prefabs/Player/LuchadorGun", {0, -2, 0});
  // With the animator off, nothing but the aimer sets the arm's angle.
  player->GetComponent<engine::Animator>()->SetEnabled(false);
  engine::GameObject* arm = player->FindChild("Body/GunArm");
  auto* line = player->FindChild("AimLine")->GetComponent<engine::LineRenderer>();
  // The aim is measured from the arm's pivot, so a press one left and one up of it points at 135
  // degrees.
  const engine::Vec2 origin = arm->GetTransform().Position().XY();
  EXPECT_FALSE(line->Enabled());
  Press(origin + engine::Vec2{-1, 1});
  EXPECT_NEAR(arm->GetTransform().EulerAngles().z, 135.0f, 0.01f);
  ASSERT_TRUE(line->Enabled());
  ASSERT_EQ(line->points.size(), 2u);
  // Looked up after the press, because turning the arm moves the muzzle.
  const engine::Vec3 muzzle = player->FindChild("Body/GunArm/Muzzle")->GetTransform().Position();
  EXPECT_NEAR(line->points[0].x, muzzle.x, 1e-4f);
  const engine::Vec2 length = (line->points[1] - line->points[0]).XY();
  // The line has a fixed length of 3 m, although the press was only about 1.41 m from the pivot.
  EXPECT_NEAR(length.Length(), 3.0f, 1e-3f);
  Release(origin + engine::Vec2{-1, 1});
  EXPECT_FALSE(line->Enabled());
  // A quarter second of rest, then at most 360 degrees a second back to the resting angle.
  Frames(14);
  // Release already ran one frame, so 15 have passed, a quarter second at 60 frames a second, and
  // the arm has barely begun to move.
  EXPECT_NEAR(arm->GetTransform().EulerAngles().z, 135.0f, 0.5f);
  // At 6 degrees a frame at most, ten frames take the arm from 135 to about 75; the bounds are
  // wide enough for a frame more or less.
  Frames(10);
  const float midway = arm->GetTransform().EulerAngles().z;
  EXPECT_GT(midway, 40.0f);
  EXPECT_LT(midway, 134.0f);
  // Thirty frames allow up to 180 degrees, more than is left, so the arm must have arrived and
  // stopped.
  Frames(30);
  EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);

  // A mirrored character.
  player->GetTransform().SetLocalScale({-1, 1, 1});
  // Measured again, since mirroring the character moves the arm's pivot to its other side.
  const engine::Vec2 mirroredOrigin = arm->GetTransform().Position().XY();
  Press(mirroredOrigin + engine::Vec2{-1, 1});
  // 135 - 180 = -45, which reads as 315 because the angle is reported between 0 and 360.
  EXPECT_NEAR(arm->GetTransform().EulerAngles().z, 135.0f - 180.0f + 360.0f, 0.01f);
  Release(mirroredOrigin + engine::Vec2{-1, 1});
}

// Mid-aim picture of the dragging character and its dotted arc, written for a look at it.
TEST_F(TrajectoryTest, MidAimScreenshotShowsTheDottedArc) {
  ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "test"));
  camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1};
  engine::GameObject* player = Spawn("Prefabs/Player/Luchador", {-1.5f, -4, 0});
  // The recorder stands in for a launcher: each aim notice makes it call Show on the character's
  // preview.
  playertest::AimRecorder* launcher = Listen(*player);
  // With mass 1 the start velocity is the aim times 160 x 0.02 = 3.2.
  launcher->throwForce = 160.0f;
  launcher->mass = 1.0f;
  Press({0, -3});
  // The pointer is left down, because ending the aim would hide the dots before the picture is
  // taken.
  MoveTo({0.5f, -2.6f});
  Frames(2);
  // Fatal, since a picture without the dots would be of no use.
  ASSERT_TRUE(player->GetComponent<ThrowTrajectory>()->trajectoryPointsParentObject->ActiveSelf());
  engine::Graphics::RenderFrame(world.scene);
  const std::string file = std::string(TS_BINARY_DIR) + "/mid-aim.png";
  EXPECT_TRUE(engine::Graphics::SavePng(file));
  engine::Graphics::Shutdown();
}
