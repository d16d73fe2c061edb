#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HazardFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/ElectricWall.h"
#include "gameplay/props/ElectricWallSegment.h"
#include "gameplay/props/LaserBehaviour.h"
#include "gameplay/props/MakeMaterialCopy.h"
#include "gameplay/props/Saw.h"
#include "gameplay/props/Spikes.h"
#include "gameplay/props/Sprinkler.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Counts the beam notices an object hears through its laser effector.
struct BeamTally {
  int entered = 0;
  int exploded = 0;
  void Listen(GameObject& o) {
    auto* effector = o.AddComponent<LaserEffector>();
    effector->OnLaserEnterAction.Connect(effector, [this] { ++entered; });
    effector->OnLaserExplosionAction.Connect(effector, [this] { ++exploded; });
  }
};

class Hazards : public propstest::HazardFixture {
 protected:
  Hazards() { NoGravity(); }

  // An electric wall like the template's, with posts at the given places.
  GameObject* Wall(const std::vector<Vec2>& posts, bool closed) {
    std::string children;
    for (std::size_t i = 0; i < posts.size(); ++i) {
      const std::string name = "Post" + std::to_string(i);
      if (i) children += ",";
      children += R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(posts[i].x) +
                  ", " + std::to_string(posts[i].y) + R"(, 0]}, "components": [
          {"type": "SpriteRenderer", "sprite": "PropElectricPost"},
          {"type": "MakeMaterialCopy", "materialInstance": "Materials/ElectricBeam", "targetRenderers": [")" +
                  name + R"(/Beam"]},
          {"type": "ElectricWallSegment", "segmentRenderer": ")" +
                  name + R"(", "electricity": ")" + name +
                  R"(/Beam", "activeSprite": "PropElectricPost", "disabledSprite": "PropElectricPostOff"}],
        "children": [{"name": "Beam", "components": [{"type": "SpriteRenderer", "sprite": "PropElectricBeam",
                                                       "drawMode": 1, "size": [1, 0.14]}]}]})";
    }
    const std::string json = R"({"name": "Wall", "components": [{"type": "ElectricWall", "closed": )" +
                             std::string(closed ? "true" : "false") +
                             R"(, "killMask": 2561, "killAreaSize": 0.08}], "children": [)" + children + "]}";
    return Build(json.c_str());
  }
  static ElectricWallSegment* Post(GameObject* wall, int i) {
    return wall->FindChild("Post" + std::to_string(i))->GetComponent<ElectricWallSegment>();
  }
  static engine::SpriteRenderer* Beam(GameObject* wall, int i) { return Post(wall, i)->electricity.Get(); }
  static int LiveBeams(GameObject* wall, int posts) {
    int n = 0;
    for (int i = 0; i < posts; ++i) n += Beam(wall, i)->Object().ActiveInHierarchy() ? 1 : 0;
    return n;
  }
};

// The template's two posts string one beam between them, laid at the midpoint along the line; the
// last post of the open wall has none.
TEST_F(Hazards, TheWallTemplateStringsOneBeamBetweenItsTwoPosts) {
  GameObject* wall = Prop("ElectricWall", {1, 2});
  Frames(1);
  engine::SpriteRenderer* beam = Beam(wall, 0);
  EXPECT_TRUE(beam->Object().ActiveInHierarchy());
  EXPECT_FALSE(Beam(wall, 1)->Object().ActiveInHierarchy());
  EXPECT_FALSE(Post(wall, 1)->IsActive());
  EXPECT_NEAR(beam->size.x, 3.0f + Post(wall, 0)->electricityGfxOffset, 1e-4f);
  EXPECT_NEAR(beam->GetTransform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(beam->GetTransform().Position().y, 2.0f, 1e-4f);
  // Its beam draws with the post's private material copy, not another wall's nor the shared one.
  GameObject* other = Prop("ElectricWall", {1, -2});
  Frames(1);
  const auto copy = wall->FindChild("Post0")->GetComponent<MakeMaterialCopy>()->MaterialInstance();
  ASSERT_TRUE(copy);
  EXPECT_EQ(beam->sharedMaterial, copy);
  EXPECT_NE(Beam(other, 0)->sharedMaterial, copy);
  EXPECT_NE(copy, engine::Material::Shared("Materials/ElectricBeam"));
  EXPECT_EQ(log.Errors(), 0);
}

// Each beam draws with a copy of the beam material of its own, which carries its length and its own
// time offset; the shared material is left as it was.
TEST_F(Hazards, EachBeamHasItsOwnMaterialCopy) {
  GameObject* wall = Wall({{0, 0}, {2, 0}, {2, 3}}, true);
  Frames(1);
  const auto shared = engine::Material::Shared("Materials/ElectricBeam");
  ASSERT_TRUE(shared);
  std::vector<engine::Material*> seen;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::Material* copy = Beam(wall, i)->sharedMaterial.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, shared.get());
    for (engine::Material* other : seen) EXPECT_NE(copy, other);
    seen.push_back(copy);
    EXPECT_FLOAT_EQ(copy->GetFloat("_scale"), Beam(wall, i)->size.x);
    EXPECT_GE(copy->GetFloat("_timeOffset"), 0.0f);
    EXPECT_LT(copy->GetFloat("_timeOffset"), 1000.0f);
  }
  EXPECT_FLOAT_EQ(shared->GetFloat("_scale"), 1.0f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_timeOffset"), 0.0f);
}

struct WallCase {
  const char* name;
  std::vector<Vec2> posts;
  bool closed;
  int beams;
};

// n posts give n - 1 beams open and n closed; a lone post has nothing to reach and shows none.
TEST_F(Hazards, BeamsPerWall) {
  const WallCase cases[] = {
      {"one post open", {{0, 0}}, false, 0},
      {"one post closed", {{0, 0}}, true, 0},
      {"two posts", {{0, 0}, {2, 0}}, false, 1},
      {"three open", {{0, 0}, {2, 0}, {2, 2}}, false, 2},
      {"three closed", {{0, 0}, {2, 0}, {2, 2}}, true, 3},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* wall = Wall(c.posts, c.closed);
    const int n = static_cast<int>(c.posts.size());
    Post(wall, n - 1)->WalkerMoved();
    Frames(2);
    EXPECT_EQ(LiveBeams(wall, n), c.beams);
    for (int i = 0; i < n; ++i) {
      const engine::Transform& t = Beam(wall, i)->GetTransform();
      EXPECT_TRUE(Finite(t.Position()) && Finite(t.EulerAngles()));
      EXPECT_TRUE(std::isfinite(Beam(wall, i)->size.x));
    }
    GetScene().DestroyNow(wall);
  }
}

// The closing beam of a closed wall runs from the last post back to the first.
TEST_F(Hazards, TheClosingBeamJoinsTheLastPostToTheFirst) {
  GameObject* wall = Wall({{0, 0}, {2, 0}, {2, 2}}, true);
  Frames(1);
  const engine::Transform& closing = Beam(wall, 2)->GetTransform();
  EXPECT_NEAR(closing.Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(closing.Position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(Beam(wall, 2)->size.x, std::sqrt(8.0f), 1e-4f);
}

// Whatever carries a laser effector under a live beam hears of it every physics step; other bodies
// and a switched-off beam tell nothing.
TEST_F(Hazards, ABodyUnderALiveBeamHearsOfItEveryStep) {
  GameObject* wall = Prop("ElectricWall", {0, 0});
  BeamTally under, beside;
  under.Listen(*Probe("Under", {0.5f, 0.05f}, "Enemy"));
  beside.Listen(*Probe("Beside", {0.5f, 1.0f}, "Enemy"));
  Probe("Plain", {-0.5f, 0}, "Enemy");
  Frames(1);
  const std::uint64_t steps0 = engine::PhysicsWorld::Of(GetScene()).StepCount();
  const int heard0 = under.entered;
  Frames(30);
  const auto steps = static_cast<int>(engine::PhysicsWorld::Of(GetScene()).StepCount() - steps0);
  ASSERT_GT(steps, 0);
  EXPECT_EQ(under.entered - heard0, steps);
  EXPECT_EQ(beside.entered, 0);
  EXPECT_EQ(under.exploded, 0);

  Post(wall, 0)->SetElectricityActive(false);
  const int before = under.entered;
  Frames(10);
  EXPECT_EQ(under.entered, before);
}

// A moved post turns between its neighbours and re-lays both beams that meet at it.
TEST_F(Hazards, AMovedPostRelaysItsBeams) {
  GameObject* wall = Wall({{0, 0}, {2, 0}, {4, 0}}, false);
  Frames(1);
  Post(wall, 1)->GetTransform().SetPosition({2, 2, 0});
  Post(wall, 1)->WalkerMoved();
  Frames(1);
  EXPECT_NEAR(Beam(wall, 0)->size.x, std::sqrt(8.0f), 1e-4f);
  EXPECT_NEAR(Beam(wall, 0)->GetTransform().EulerAngles().z, 45.0f, 1e-3f);
  EXPECT_NEAR(Beam(wall, 1)->GetTransform().EulerAngles().z, 315.0f, 1e-3f);
  // Toward (1, -1) plus toward (-1, -1) points straight down, so the post turns upside down.
  EXPECT_NEAR(Post(wall, 1)->GetTransform().EulerAngles().z, 180.0f, 1e-3f);
}

// A blinking post stays on for its active time, off for its inactive time, then on again.
TEST_F(Hazards, ABlinkingPostAlternates) {
  GameObject* wall = Prop("ElectricWall", {0, 0});
  ElectricWallSegment* post = Post(wall, 0);
  post->changeActiveState = true;
  Frames(1);
  ASSERT_TRUE(post->IsActive());
  Frames(85);  // 1.43 s
  EXPECT_TRUE(post->IsActive());
  Frames(6);  // 1.53 s
  EXPECT_FALSE(post->IsActive());
  EXPECT_EQ(post->segmentRenderer.Get()->sprite, "PropElectricPostOff");
  Frames(60);  // 2.53 s
  EXPECT_TRUE(post->IsActive());
}

}  // namespace
