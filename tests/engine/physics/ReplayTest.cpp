/*
 * Checks that the simulation is repeatable: the same level, rebuilt and stepped 600 times, must
 * end in the same transform hash, while moving the ball by 0.001 must change it. RunLevel creates
 * a new fixture each time, so no bodies or contacts carry over between runs.
 */
#include <gtest/gtest.h>

#include "engine/physics/Joint2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// A small level: a stack, a swinging chain and a fast ball into them.
std::uint64_t RunLevel(float nudge) {
  physicstest::PhysicsFixture f;
  f.Wall("Ground", {0, -1}, {30, 1});
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i <= row; ++i) f.Crate("Box", {(i - row * 0.5f) * 1.05f + 4, 5.5f - row});
  Rigidbody2D* previous = nullptr;
  for (int i = 0; i < 5; ++i) {
    GameObject* link = f.Crate("Link", {-4 + i * 0.6f, 6}, {0.5f, 0.1f});
    auto* hinge = link->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-0.3f, 0});
    // The first link gets no connected body, so the chain hangs from the world.
    if (previous) hinge->SetConnectedBody(previous);
    previous = link->GetComponent<Rigidbody2D>();
  }
  GameObject* ball = f.Ball("Ball", {-6 + nudge, 1});
  ball->GetComponent<Rigidbody2D>()->SetVelocity({20, 3});
  ball->GetComponent<Rigidbody2D>()->SetBullet(true);
  f.Step(600);
  return f.world.TransformHash();
}

TEST(PhysicsReplay, TheSameSceneGivesTheSameHash) {
  const std::uint64_t first = RunLevel(0.0f);
  EXPECT_EQ(RunLevel(0.0f), first);
  EXPECT_NE(RunLevel(0.001f), first);
}

}  // namespace
