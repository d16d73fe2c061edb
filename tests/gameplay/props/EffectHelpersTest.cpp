/*
 * Small effect helpers are exercised one at a time: fading sprites, placing an effect in view,
 * detaching particles, following an outline, relaying contacts and a key that spawns an effect.
 * Most are built from short JSON templates, so the field names and defaults read from data are
 * tested along with the behaviour. Timing is checked by stepping frames of about 1/60 s and
 * looking at the state in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/Collision2DInvoker.h"
#include "gameplay/props/EffectsSpawner.h"
#include "gameplay/props/EmmiterFollower.h"
#include "gameplay/props/ParticleDetacher.h"
#include "gameplay/props/ParticleTriger.h"
#include "gameplay/props/SpriteDisapearer.h"

namespace {

using engine::Vec2;

class EffectHelpers : public propstest::PropsFixture {
 protected:
  engine::GameObject* Build(const char* json) {
    auto t = engine::Template::Parse("Helper", "Prefabs/Helper.json", json);
    // An EXPECT is used because gtest's fatal ASSERT works only in functions returning void. A bad
    // template therefore yields null, and callers have to check for it.
    EXPECT_TRUE(t);
    return t ? engine::Instantiate(*t) : nullptr;
  }
};

TEST_F(EffectHelpers, SpritesFadeAfterTheirDelayAndGoOnlyWhenAskedTo) {
  // The first template leaves DestroyAfterFade out, so it also checks that removal is the default.
  for (const bool destroyAfter : {true, false}) {
    engine::GameObject* root = Build(destroyAfter ? R"({"components": [
        {"type": "SpriteDisapearer", "spritesToDissapear": ["A", "B"], "dissapearDelay": 0.5, "dissapearTime": 1}],
      "children": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "Box", "color": "#FF0000"}]},
                   {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "Box"}]}]})"
                                                  : R"({"components": [
        {"type": "SpriteDisapearer", "spritesToDissapear": ["A", "B"], "dissapearDelay": 0.5, "dissapearTime": 1,
         "DestroyAfterFade": false}],
      "children": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "Box", "color": "#FF0000"}]},
                   {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "Box"}]}]})");
    ASSERT_NE(root, nullptr);
    auto* a = root->FindChild("A")->GetComponent<engine::SpriteRenderer>();
    Frames(24);  // within the delay
    EXPECT_GT(a->color.a, 0.99f) << destroyAfter;
    // 60 frames are about 1 s: 0.5 s of delay and then half of the 1 s fade, hence an alpha near
    // 0.5.
    Frames(36);  // half way through the fade
    EXPECT_NEAR(a->color.a, 0.5f, 0.05f) << destroyAfter;
    // Only the alpha may fade; the red tint from the template has to survive.
    EXPECT_NEAR(a->color.r, 1.0f, 1e-3f);
    Frames(40);
    EXPECT_EQ(root->ChildCount(), destroyAfter ? 0u : 2u);
    // When the sprites were destroyed the pointer a is no longer valid, so the alpha is read only
    // in the other case.
    if (!destroyAfter) {
      EXPECT_EQ(a->color.a, 0.0f);
      EXPECT_EQ(root->FindChild("B")->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    }
    GetScene().Destroy(root);
    Frames(1);
  }
}

TEST_F(EffectHelpers, AnEffectIsKeptInsideTheViewAndTheRightEdgeWinsWhenTheViewIsNarrow) {
  engine::GameObject* eye = GetScene().CreateObject("Camera");
  eye->GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 5.0f;
  // Taken from the camera and not assumed, since half the view's width is orthographicSize times
  // the aspect.
  const float aspect = camera->Aspect();
  engine::GameObject* point = GetScene().CreateObject("Point");
  auto* spawner = GetScene().CreateObject("Spawner")->AddComponent<EffectsSpawner>();
  spawner->spawnPosition = point;
  // Positions are kept 2.5 inside the sides and 2 inside the top and bottom. With the camera at y
  // 2 and a size of 5, a point at y 100 ends at 2 + 5 - 2 = 5.
  const struct {
    float size;
    Vec2 at;
    Vec2 expected;
  } cases[] = {
      {5.0f, {100.0f, 2.0f}, {1.0f + 5.0f * aspect - 2.5f, 2.0f}},
      {5.0f, {-100.0f, -100.0f}, {1.0f - 5.0f * aspect + 2.5f, 2.0f - 3.0f}},
      {5.0f, {1.2f, 100.0f}, {1.2f, 2.0f + 3.0f}},
      // A view under 5 units wide: both bounds cross, the right one applies last.
      {2.0f, {-100.0f, 2.0f}, {1.0f + 2.0f * aspect - 2.5f, 2.0f}},
      {2.0f, {100.0f, 2.0f}, {1.0f + 2.0f * aspect - 2.5f, 2.0f}},
  };
  for (const auto& c : cases) {
    camera->orthographicSize = c.size;
    point->GetTransform().SetPosition({c.at, 4.0f});
    const engine::Vec3 p = spawner->PositionInRange();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.size << " " << c.at.x;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.size << " " << c.at.y;
    // The depth comes from the spawn point, not from the camera at -10, and is never clamped.
    EXPECT_EQ(p.z, 4.0f);
  }
}

TEST_F(EffectHelpers, ADetachedEffectOutlivesItsParentForItsDurationThenGoes) {
  engine::GameObject* owner = Build(R"({"children": [{"name": "Sparks", "components": [
      {"type": "ParticleSystem", "looping": true, "duration": 0.5, "rateOverTime": 40},
      {"type": "ParticleDetacher", "stopEmitting": true}]}]})");
  ASSERT_NE(owner, nullptr);
  engine::GameObject* sparks = owner->FindChild("Sparks");
  Frames(6);
  // Has to come before the owner is destroyed, as a child still attached would go with it.
  sparks->GetComponent<ParticleDetacher>()->Detach();
  GetScene().Destroy(owner);
  Frames(1);
  ASSERT_EQ(CountNamed("Sparks"), 1u);
  EXPECT_EQ(sparks->Parent(), nullptr);
  // The system loops, so without this it would keep emitting until the moment it is removed.
  EXPECT_FALSE(sparks->GetComponent<engine::ParticleSystem>()->emissionEnabled);
  Frames(30);  // 0.5 s after the cut
  EXPECT_EQ(CountNamed("Sparks"), 0u);
}

TEST_F(EffectHelpers, TheEmitterRunsTheOutlineAndJumpsBackToTheFirstOfARepeatedPoint) {
  // Corner (1, 0) appears twice: leaving its second place, the path goes on from the first.
  engine::GameObject* root = Build(R"({"components": [
      {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[0, 0], [1, 0], [1, 1], [1, 0], [0, 1]]]},
      {"type": "EmmiterFollower", "Emmiter": "Emitter", "EmmiterSpeed": 5}],
    "children": [{"name": "Emitter"}]})");
  ASSERT_NE(root, nullptr);
  auto* follower = root->GetComponent<EmmiterFollower>();
  ASSERT_EQ(follower->EmmiterPath.size(), 5u);
  EXPECT_EQ(follower->previousPoint, (Vec2{0, 0}));
  EXPECT_EQ(follower->nextPoint, (Vec2{1, 0}));
  std::vector<Vec2> reached;
  // The frame cap turns a stalled emitter into a failed comparison instead of an endless loop.
  for (int i = 0; i < 400 && reached.size() < 6; ++i) {
    Frames(1);
    const Vec2 last = reached.empty() ? Vec2{0, 0} : reached.back();
    // An arrival is counted when the follower rests and its previous point has changed. The start
    // (0, 0) is the initial value of last, so it is not recorded.
    if (!follower->isMoving && follower->previousPoint != last) reached.push_back(follower->previousPoint);
  }
  // On reaching the second (1, 0), at index 3, the path continues from the first match at index 1,
  // so the next point is (1, 1) again. The emitter shuttles between these two and (0, 1) is never
  // reached.
  const std::vector<Vec2> expected = {{1, 0}, {1, 1}, {1, 0}, {1, 1}, {1, 0}, {1, 1}};
  EXPECT_EQ(reached, expected);
  const engine::Vec3 at = root->FindChild("Emitter")->GetTransform().LocalPosition();
  EXPECT_GE(at.x, 0.99f);  // never strays off the segment between those corners
}

TEST_F(EffectHelpers, AnEmitterOnALonePointDoesNothing) {
  engine::GameObject* root = Build(R"({"components": [
      {"type": "PolygonCollider2D", "paths": [[[0, 0]]]},
      {"type": "EmmiterFollower", "Emmiter": "Emitter"}], "children": [{"name": "Emitter"}]})");
  ASSERT_NE(root, nullptr);
  // With one point there is no next one to head for, so the follower must stay at rest.
  Frames(5);
  EXPECT_FALSE(root->GetComponent<EmmiterFollower>()->isMoving);
}

TEST_F(EffectHelpers, ContactsAreRelayedToTheBoundEvents) {
  engine::GameObject* pad = Build(R"({"components": [
      {"type": "BoxCollider2D", "size": [4, 0.5]}, {"type": "Collision2DInvoker"}]})");
  ASSERT_NE(pad, nullptr);
  auto* invoker = pad->GetComponent<Collision2DInvoker>();
  std::vector<std::string> heard;
  invoker->OnEnterActions.Connect(
      [&](const engine::Contact2D& c) { heard.push_back("enter " + c.OtherObject().Name()); });
  invoker->OnExitActions.Connect(
      [&](const engine::Contact2D& c) { heard.push_back("exit " + c.OtherObject().Name()); });
  int stays = 0;
  invoker->OnStayActions.Connect([&](const engine::Contact2D&) { ++stays; });
  engine::GameObject* ball = Body("Ball", {0.0f, 0.6f}, "Default", 0.3f);
  ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, -2.0f});
  Frames(10);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "enter Ball");
  // Moving the ball away ends the touch without a bounce; the exit is reported by the steps that
  // follow.
  ball->GetComponent<engine::Rigidbody2D>()->SetPosition({0.0f, 10.0f});
  Frames(2);
  EXPECT_EQ(heard.back(), "exit Ball");
  EXPECT_GT(stays, 0);
}

// The developer key A makes the effect at the scene's root and origin, once a press; other keys and
// a trigger without an effect make nothing.
TEST_F(EffectHelpers, TheDeveloperKeyMakesItsEffectAtTheOriginOncePerPress) {
  // Makes each frame of the test loop begin an input frame, so that keys queued below are picked
  // up.
  world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
  struct Case {
    const char* what;
    const char* effect;
    engine::Input::KeyCode key;
    int made;
  };
  const std::vector<Case> cases = {
      {"key A", R"("Prefabs/Props/Effects/Explosion")", ParticleTriger::KEY_A, 1},
      {"another key", R"("Prefabs/Props/Effects/Explosion")", 'b', 0},
      {"no effect", "null", ParticleTriger::KEY_A, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The trigger stands away from the origin, so an effect made at the trigger's own place would
    // fail the position check.
    const std::string json = R"({"name": "Trigger", "transform": {"position": [3, -2, 0]}, "components": [
        {"type": "ParticleTriger", "explosionPrefab": )" +
                             std::string(c.effect) + "}]}";
    auto t = engine::Template::Parse("Helper", "Prefabs/Helper.json", json);
    ASSERT_TRUE(t);
    engine::GameObject* trigger = engine::Instantiate(*t);
    Frames(1);
    // New roots are added at the end of the list, so whatever lies past this count was made by the
    // key press.
    const std::size_t before = GetScene().Roots().size();
    engine::Input::QueueKey(c.key);
    // One press followed by three frames: an effect made per frame and not per press would show up
    // as extra roots.
    Frames(3);
    // Copied out because destroying an effect changes the scene's own list of roots during the
    // loop below.
    std::vector<engine::GameObject*> made(GetScene().Roots().begin() + static_cast<long>(before),
                                          GetScene().Roots().end());
    ASSERT_EQ(made.size(), static_cast<std::size_t>(c.made));
    for (engine::GameObject* effect : made) {
      EXPECT_EQ(effect->Parent(), nullptr);
      EXPECT_EQ(effect->GetTransform().LocalPosition(), engine::Vec3{});
      EXPECT_NE(effect->GetComponentInChildren<engine::ParticleSystem>(), nullptr);
      GetScene().DestroyNow(effect);
    }
    GetScene().DestroyNow(trigger);
  }
}

}  // namespace
