/*
 * Runs an animator on a small figure and checks its poses, events and state changes against a
 * controller written as JSON. The fixture builds the figure, gives it the controller and records
 * fired events. The tests then move time with whole frames, sixty to the second, or with Advance,
 * and read back the state name, the child's transform and the sprite's colour.
 */
#include "engine/render/anim/Animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

// Idle loops a 1 s clip swinging "Arm" and stepping at 0.5 s; "Hit" (a trigger) or Mood > 2 leads to Hurt,
// which returns to Idle at its end (exit time 1) unless "Stay" is set.
const char* CONTROLLER = R"({
  "default": "Idle",
  "parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Stay", "type": "bool"},
                 {"name": "Mood", "type": "int", "default": 0}],
  "states": [
    {"name": "Idle", "clip": {"name": "Idle", "length": 1, "loop": true,
      "curves": [{"path": "Arm", "property": "rotation", "keys": [[0, 0], [0.5, 90], [1, 0]]},
                 {"path": "Arm", "property": "positionX", "keys": [[0, 1], [1, 1]]}],
      "events": [{"time": 0.5, "function": "Step", "int": 7}]}},
    {"name": "Hurt", "clip": {"name": "Hurt", "length": 0.5, "loop": false,
      "curves": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.5, 0.2]]}]}}
  ],
  "transitions": [
    {"from": "any", "to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "if"}]},
    {"from": "Idle", "to": "Hurt", "conditions": [{"parameter": "Mood", "mode": "greater", "value": 2}]},
    {"from": "Hurt", "to": "Idle", "exitTime": 1, "conditions": [{"parameter": "Stay", "mode": "ifNot"}]}
  ]})";

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    GameObject* root = fx.scene.CreateObject("Figure");
    // The name has to match the "path" of Idle's curves. The empty path in Hurt means the figure
    // itself, so its alpha curve lands on the sprite added to the root.
    arm = fx.scene.CreateObject("Arm", root);
    sprite = root->AddComponent<SpriteRenderer>();
    animator = root->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(OrderedJson::parse(CONTROLLER), "test"));
    animator->onEvent = [this](Animator&, const AnimationEvent& e) {
      // The function name and its integer are joined, so the clip's one event is recorded as
      // "Step7".
      events.push_back(e.function + std::to_string(e.intParameter));
    };
  }
  // The pointers below refer to objects in this scene and are valid only as long as it lives.
  enginetest::SceneFixture fx;
  GameObject* arm;
  SpriteRenderer* sprite;
  Animator* animator;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, PosesNamedChildrenFromTheDefaultState) {
  fx.Frames(1);  // the first frame starts components; ticks begin on it
  // Takes off what the first frame already played, so the clip stands at 0.25 s. That is halfway
  // between the keys 0 at 0 s and 90 at 0.5 s, hence 45 degrees.
  animator->Advance(0.25f - animator->NormalizedTime());
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 45.0f, 0.5f);
  EXPECT_FLOAT_EQ(arm->GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(AnimatorTest, AnEventFiresOncePerLoop) {
  fx.Frames(180);  // 3 s of 1 s loops
  EXPECT_EQ(events, (std::vector<std::string>{"Step7", "Step7", "Step7"}));
  // A step longer than a loop still fires each event once.
  events.clear();
  // This step passes the 0.5 s mark of the loop more than once, yet a single event is expected.
  animator->Advance(2.5f);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimatorTest, ATriggerTakesTheTransitionOnceAndTheExitTimeReturns) {
  int hurtEntries = 0;
  animator->OnStateEnter("Hurt", [&](Animator&) { ++hurtEntries; });
  fx.Frames(2);
  // The trigger only marks the parameter; the transition is taken in the next frame.
  animator->SetTrigger("Hit");
  fx.Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Hurt");
  EXPECT_EQ(hurtEntries, 1);
  fx.Frames(10);  // the trigger was used up: no re-entry from "any"
  EXPECT_EQ(hurtEntries, 1);
  // Alpha runs from 1 to 0.2 over Hurt's 0.5 s, so after about ten frames it is near 0.73.
  EXPECT_LT(sprite->color.a, 1.0f);
  // With the ten frames before, this makes 35, and Hurt lasts 30.
  fx.Frames(25);  // past Hurt's end
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolAndIntConditions) {
  fx.Frames(1);
  animator->SetBool("Stay", true);
  // "greater" is strict: with a limit of 2, a Mood of 2 stays in Idle and 3 leaves it.
  animator->SetInteger("Mood", 2);
  fx.Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetInteger("Mood", 3);
  fx.Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Hurt");
  fx.Frames(60);  // Stay holds it in Hurt past its exit time
  EXPECT_EQ(animator->CurrentStateName(), "Hurt");
  // Mood has to drop before Stay is released, or Idle would lead straight back to Hurt.
  animator->SetInteger("Mood", 0);
  animator->SetBool("Stay", false);
  fx.Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsAndADisabledAnimatorPosesNothing) {
  fx.Frames(1);
  // The second argument is a normalized time. At 0.5 the curve has its 90 degree key, and the pose
  // is applied at once, without a frame in between.
  animator->Play("Idle", 0.5f);
  EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 90.0f, 0.5f);
  animator->SetEnabled(false);
  arm->GetTransform().SetLocalEulerAngles({0, 0, 10});
  fx.Frames(20);
  EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 10.0f, 0.5f);
  // The jump landed exactly on the time of the Step event, and that alone must not fire it.
  EXPECT_TRUE(events.empty());
}

TEST(AnimatorControllerTest, BadTransitionsAreLeftOutAndNamed) {
  // The first transition leads to an unknown state and the second tests an unknown parameter, so
  // only the third is kept. A state may lead to itself. No "default" is given, so the state A is
  // taken.
  const auto c = AnimatorController::FromJson(OrderedJson::parse(R"({
    "states": [{"name": "A"}],
    "parameters": [{"name": "Go", "type": "trigger"}],
    "transitions": [{"from": "A", "to": "Nowhere"}, {"from": "A", "to": "A",
                     "conditions": [{"parameter": "Missing", "mode": "if"}]},
                    {"from": "A", "to": "A", "conditions": [{"parameter": "Go", "mode": "if"}]}]})"),
                                              "bad.json");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->defaultState, "A");
  EXPECT_EQ(c->transitions.size(), 1u);
}

}  // namespace
