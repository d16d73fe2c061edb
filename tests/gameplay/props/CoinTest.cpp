/*
 * Coins are collected here by real bodies entering their trigger, not by direct calls, and their
 * bobbing is compared with a sine of the game clock. The coin is removed and its sparkle made
 * within the frame of the touch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PropsFixture.h"
#include "engine/platform/Time.h"
#include "gameplay/props/CollectibleCoinBehaviour.h"

namespace {

class Coins : public propstest::PropsFixture {};

TEST_F(Coins, AnyColliderEnteringCollectsTheCoinOnceEvenTwoInOneStep) {
  engine::GameObject* coin = Prop("Coin", {0.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(CountNamed("Coin"), 1u);
  // Two loose bodies (no player among them) reach it in the same step.
  Body("Crate", {0.1f, 0.0f}, "Default", 0.1f);
  Body("Shot", {-0.1f, 0.0f}, "Bullet", 0.1f);
  // Both bodies enter during this one frame; a single sparkle shows that the second entry was
  // ignored.
  Frames(1);
  EXPECT_EQ(CountNamed("Coin"), 0u);
  EXPECT_EQ(CountNamed("CoinSparkle"), 1u);
  (void)coin;
}

TEST_F(Coins, NeighbouringCoinsBobOutOfStep) {
  engine::GameObject* left = Prop("Coin", {0.0f, 0.0f});
  engine::GameObject* right = Prop("Coin", {1.5f, 0.0f});
  Frames(10);
  const float amplitude = left->GetComponent<CollectibleCoinBehaviour>()->animationAmplitude;
  const float t = static_cast<float>(engine::Time::Now());
  const float leftY = left->FindChild("Sprite")->GetTransform().LocalPosition().y;
  const float rightY = right->FindChild("Sprite")->GetTransform().LocalPosition().y;
  EXPECT_NEAR(leftY, std::sin(t) * amplitude, 1e-4f);
  // The coin's x is added to the time as phase, so a coin at 1.5 runs 1.5 radians ahead of one at
  // 0.
  EXPECT_NEAR(rightY, std::sin(t + 1.5f) * amplitude, 1e-4f);
  EXPECT_GT(std::fabs(leftY - rightY), 0.01f);
  EXPECT_EQ(left->GetTransform().Position().y, 0.0f);  // the coin itself, and its trigger, stay put
}

}  // namespace
