#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/data/Project.h"
#include "engine/data/Template.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// Torn down last, once the real data folder is back, so later tests see the real table.
struct ProjectReload {
  ~ProjectReload() { Project::Reload(); }
};

// The project table is the one table of layers: what it ignores, physics does not collide.
struct ProjectLayersTest : ProjectReload,
                           datatest::DataFixtureBase,
                           physicstest::PhysicsFixture,
                           ::testing::Test {
  void SetUp() override {
    std::ofstream(data.root / "Project.json") << R"({
      "layers": ["Default", "", "", "", "", "", "", "", "Balls", "Floor"],
      "ignoredCollisions": [["Balls", "Floor"]],
      "gravity": {"x": 0, "y": -20}
    })";
    Project::Reload();
    RegisterEngineComponents(ComponentRegistry::Instance());
    InstallDataLayer();
  }
  void TearDown() override { PhysicsLayers::Global().Reset(); }

  // A falling ball from a template, its layer by name.
  GameObject* DropBall(const char* layer, float x) {
    const std::string json = std::string(R"({"layer": ")") + layer + R"(", "transform": {"position": [)" +
                             std::to_string(x) + R"(, 1]}, "components": [{"type": "Rigidbody2D"},
                             {"type": "CircleCollider2D", "radius": 0.25}]})";
    auto t = Template::Parse("Ball", "Prefabs/Ball.json", json);
    return t ? Instantiate(*t) : nullptr;
  }
};

TEST_F(ProjectLayersTest, APairIgnoredInTheProjectDoesNotCollide) {
  const int balls = Project::LayerIndex("Balls"), floor = Project::LayerIndex("Floor");
  ASSERT_EQ(balls, 8);
  EXPECT_EQ(PhysicsLayers::Global().LayerIndex("Floor"), floor);
  EXPECT_FALSE(PhysicsLayers::Global().Collides(balls, floor));
  EXPECT_FLOAT_EQ(world.Gravity().y, -20.0f);

  Wall("Floor", {0, 0}, {20, 0.5f}, floor);
  GameObject* ghost = DropBall("Balls", 0);
  GameObject* solid = DropBall("Default", 2);
  ASSERT_TRUE(ghost && solid);
  Step(50);
  EXPECT_LT(ghost->GetTransform().Position().y, -2.0f);
  EXPECT_NEAR(solid->GetTransform().Position().y, 0.5f, 0.05f);

  // A change to the project table reaches physics before the next step.
  Project::SetCollides(balls, floor, true);
  GameObject* caught = DropBall("Balls", -2);
  Step(50);
  EXPECT_NEAR(caught->GetTransform().Position().y, 0.5f, 0.05f);

  // A change made on the physics side is written to the project table.
  PhysicsLayers::Global().SetCollides(balls, 0, false);
  EXPECT_FALSE(Project::Collides(balls, 0));
}

TEST_F(ProjectLayersTest, ReloadingTheProjectBringsNewNamesAndGravity) {
  std::ofstream(data.root / "Project.json") << R"({"layers": ["Default", "Lava"], "gravity": [0, -3]})";
  Project::Reload();
  Step();
  EXPECT_EQ(PhysicsLayers::Global().LayerName(1), "Lava");
  EXPECT_EQ(PhysicsLayers::Global().LayerIndex("Balls"), -1);
  EXPECT_TRUE(PhysicsLayers::Global().Collides(8, 9));
  EXPECT_FLOAT_EQ(world.Gravity().y, -3.0f);
}

}  // namespace
