/*
 * Checks that a system may add more systems while the scene is stepping its systems. The newcomers
 * must get their first step within that same pass, and one step per pass from then on.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneSystem.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

// The number only makes distinct types, so that GetSystem can look up one particular newcomer.
template <int N>
struct LateSystem : SceneSystem {
  int steps = 0;
  void FixedStep(float) override { ++steps; }
};

// Adds systems on its first step, as a blast's first tween does during contact dispatch.
struct GrowingSystem : SceneSystem {
  explicit GrowingSystem(Scene& s) : scene(s) {}
  void FixedStep(float) override {
    if (grown) return;
    // Set before the adds, so later steps add nothing.
    grown = true;
    scene.AddSystem<LateSystem<1>>();
    scene.AddSystem<LateSystem<2>>();
    scene.AddSystem<LateSystem<3>>();
    scene.AddSystem<LateSystem<4>>();
  }
  Scene& scene;
  bool grown = false;
};

TEST(SceneSystems, ASystemAddedDuringAStepIsSteppedWithoutUpsettingTheOthers) {
  enginetest::SceneFixture world;
  world.scene.AddSystem<GrowingSystem>(world.scene);
  world.Frames(1, 0.02f);
  ASSERT_NE(world.scene.GetSystem<LateSystem<4>>(), nullptr);
  EXPECT_EQ(world.scene.GetSystem<LateSystem<1>>()->steps, 1);
  EXPECT_EQ(world.scene.GetSystem<LateSystem<4>>()->steps, 1);
  world.Frames(1, 0.02f);
  EXPECT_EQ(world.scene.GetSystem<LateSystem<4>>()->steps, 2);
}

}  // namespace
