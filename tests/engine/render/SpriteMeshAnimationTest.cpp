/*
 * Checks an animation that swaps one part of a sprite mesh for a frame from a list. A face is
 * instantiated from a JSON template, and either an Animator drives the frame number through a
 * curve or the test sets it directly. The result is read back from the mesh's parts as name and
 * look pairs, in drawing order. Nothing is rendered, so the looks named here need not exist.
 */
#include "engine/render/SpriteMeshAnimation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

// A head whose mouth steps through three frames; the eye after it shows that the frame keeps its place
// in the drawing order.
const char* FACE = R"({
  "components": [
    {"type": "SpriteMesh", "parts": [
      {"name": "Head", "look": "HeadLook", "size": [0.5, 0.5]},
      {"name": "Mouth", "look": "MouthLook", "offset": [0, 0.1], "size": [0.2, 0.04]},
      {"name": "Eye", "look": "EyeLook", "offset": [0, 0.3], "size": [0.1, 0.1]}]},
    {"type": "SpriteMeshAnimation", "frames": [
      {"name": "Mouth", "look": "MouthLook", "offset": [0, 0.1], "size": [0.2, 0.04]},
      {"name": "MouthOpen", "look": "OpenLook", "offset": [0, 0.09], "size": [0.1, 0.09]},
      {"name": "MouthGrin", "look": "GrinLook", "offset": [0, 0.1], "size": [0.22, 0.1], "rotation": 5}]}
  ]})";

// Closed until 0.25 s, open until 0.5 s, grinning to the end of the 1 s loop.
const char* CONTROLLER = R"({
  "default": "Talk",
  "states": [{"name": "Talk", "clip": {"name": "Talk", "length": 1, "loop": true,
    "curves": [{"path": "", "property": "frame", "keys": [[0, 0], [0.25, 1], [0.5, 2]]}]}}]})";

class SpriteMeshAnimationTest : public enginetest::SceneFixture, public ::testing::Test {
 protected:
  // The template names its components by type, so they must be registered before a face is
  // instantiated.
  void SetUp() override { RegisterEngineComponents(ComponentRegistry::Instance()); }

  GameObject* Face(const char* json = FACE) {
    auto t = Template::Parse("Face", "Prefabs/Face.json", json);
    // ASSERT can only be used in functions that return void, so a failed parse is reported by
    // EXPECT and passed on as null.
    EXPECT_TRUE(t);
    return t ? Instantiate(*t) : nullptr;
  }
  static Animator* Animate(GameObject* face) {
    auto* animator = face->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(OrderedJson::parse(CONTROLLER), "test"));
    return animator;
  }
  // Lists parts as "name=look" in mesh order, so one comparison covers the swap, its position and
  // the untouched neighbours.
  static std::vector<std::string> Parts(GameObject* face) {
    std::vector<std::string> names;
    for (const auto& p : face->GetComponent<SpriteMesh>()->parts) names.push_back(p.name + "=" + p.look);
    return names;
  }

  // Captures the log for the life of the test, so messages can be counted at the end.
  test::LogCapture log;
};

struct FrameAt {
  float time;
  const char* shown;
};

TEST_F(SpriteMeshAnimationTest, TheAnimatorStepsThePartThroughTheFramesHoldingEachToItsNextKey) {
  GameObject* face = Face();
  ASSERT_TRUE(face);
  Animator* animator = Animate(face);
  const auto* animation = face->GetComponent<SpriteMeshAnimation>();
  // Times must rise, because the loop advances by differences. 0.24 and 0.49 lie just before a
  // key: a value interpolated between keys would be 0.96 and 1.96 there, but the earlier frame has
  // to hold. 1.1 is past the 1 s loop and shows what 0.1 does.
  const FrameAt cases[] = {{0.1f, "Mouth=MouthLook"},     {0.24f, "Mouth=MouthLook"},
                           {0.3f, "MouthOpen=OpenLook"},  {0.49f, "MouthOpen=OpenLook"},
                           {0.75f, "MouthGrin=GrinLook"}, {1.1f, "Mouth=MouthLook"}};
  float now = 0.0f;
  for (const FrameAt& c : cases) {
    SCOPED_TRACE(c.time);
    animator->Advance(c.time - now);
    now = c.time;
    EXPECT_EQ(Parts(face), (std::vector<std::string>{"Head=HeadLook", c.shown, "Eye=EyeLook"}));
  }
  // The clock stands at 1.1, so this step of 0.65 reaches 1.75, which is 0.75 in the loop.
  animator->Advance(0.75f - 0.1f);  // into the grin: its placement comes with it
  const SpriteMeshPart& shown = face->GetComponent<SpriteMesh>()->parts[1];
  // Compares the whole part and not only name and look, so offset, size and rotation must have
  // come from the frame too.
  EXPECT_EQ(shown, animation->frames[2]);
  EXPECT_EQ(animation->CurrentFrame(), 2);
}

TEST_F(SpriteMeshAnimationTest, EachInstanceOwnsItsFramesAndShowsWhatWasPutInThem) {
  GameObject* dressed = Face();
  GameObject* plain = Face();
  auto* animation = dressed->GetComponent<SpriteMeshAnimation>();
  // The frame is edited before it is shown; the other face shows its own frame 1 afterwards and
  // must still have the look from the template.
  animation->frames[1].look = "DressedOpen";
  animation->SetFrame(1);
  plain->GetComponent<SpriteMeshAnimation>()->SetFrame(1);
  EXPECT_EQ(Parts(dressed)[1], "MouthOpen=DressedOpen");
  EXPECT_EQ(Parts(plain)[1], "MouthOpen=OpenLook");
}

TEST_F(SpriteMeshAnimationTest, AnIndexPastEitherEndShowsTheNearestFrame) {
  GameObject* face = Face();
  auto* animation = face->GetComponent<SpriteMeshAnimation>();
  // Three frames give the indices 0 to 2: 7 is held at 2 and -3 at 0, while 1 passes unchanged.
  const std::pair<int, int> cases[] = {{7, 2}, {-3, 0}, {1, 1}};
  for (const auto& [index, shown] : cases) {
    animation->SetFrame(index);
    EXPECT_EQ(animation->CurrentFrame(), shown) << index;
  }
}

TEST_F(SpriteMeshAnimationTest, AMeshShowingNoneOfTheFramesIsLeftAloneAndSaidOnce) {
  GameObject* face = Face(R"({"components": [
    {"type": "SpriteMesh", "parts": [{"name": "Head", "look": "HeadLook"}]},
    {"type": "SpriteMeshAnimation", "frames": [{"name": "Mouth", "look": "MouthLook"}]}]})");
  Animator* animator = Animate(face);
  // The two steps reach 0.3 and 0.6, where the curve asks for different frames, so the animation
  // has two occasions to complain but may log only one message.
  animator->Advance(0.3f);
  animator->Advance(0.3f);
  EXPECT_EQ(Parts(face), (std::vector<std::string>{"Head=HeadLook"}));
  // -1 means that no frame is shown: the mesh has only a Head, and the frame list only a Mouth.
  EXPECT_EQ(face->GetComponent<SpriteMeshAnimation>()->CurrentFrame(), -1);
  EXPECT_EQ(log.Count("shows none of its animation's frames"), 1);
}

}  // namespace
