#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/props/PropsRegistration.h"
#include "ui/hud/CoinTrail.h"
#include "ui/hud/CoinsCounter.h"

namespace {

class Coins : public hudtest::HudFixture {
 protected:
  Coins() { RegisterPropsComponents(engine::ComponentRegistry::Instance()); }

  CoinsCounter& Counter() {
    BuildHud();
    CoinsCounter* counter = GetScene().FindObjectOfType<CoinsCounter>();
    EXPECT_NE(counter, nullptr);
    return *counter;
  }
  static float Scale(const engine::Ref<engine::RectTransform>& rect) {
    return rect->GetTransform().LocalScale().x;
  }
  static float Tilt(const CoinsCounter& counter) {
    float z = counter.CounterImage->GetTransform().LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
  // The level's camera: 12 m of height over the 1920 canvas pixels.
  void Camera() {
    engine::GameObject* eye = GetScene().CreateObject("Main Camera");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>()->orthographicSize = 6.0f;
  }
  CoinTrail* Trail() { return GetScene().FindObjectOfType<CoinTrail>(); }
};

struct PulseCase {
  int coins;
  float plank, image, tilt;
};

// Coins in one frame stack the pulse and the tilt up to their caps.
TEST_F(Coins, CoinsInOneFrameGrowThePulseUpToItsCaps) {
  const std::vector<PulseCase> cases = {
      {1, 1.08f, 1.2f, 12.0f}, {2, 1.1664f, 1.44f, 24.0f}, {3, 1.2f, 1.5f, 30.0f}};
  for (const PulseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins");
    CoinsCounter& counter = Counter();
    Frames(1);
    EXPECT_EQ(counter.CounterText->GetText(), "0");
    for (int i = 0; i < c.coins; ++i) counter.IncrementCounter();
    EXPECT_EQ(counter.CoinsCount(), c.coins);
    EXPECT_EQ(counter.CounterText->GetText(), std::to_string(c.coins));
    EXPECT_NEAR(Scale(counter.CounterPlank), c.plank, 1e-4f);
    EXPECT_NEAR(Scale(counter.CounterImage), c.image, 1e-4f);
    EXPECT_NEAR(Tilt(counter), c.tilt, 1e-3f);
    GetScene().Destroy(hud);
    Frames(1);
  }
}

// The pulse holds for a moment, then settles back to the counter's own scale and rotation.
TEST_F(Coins, ThePulseHoldsBrieflyThenSettles) {
  CoinsCounter& counter = Counter();
  Frames(1);
  counter.IncrementCounter();
  counter.IncrementCounter();
  Frames(1);
  EXPECT_NEAR(Scale(counter.CounterPlank), 1.1664f, 1e-4f);
  EXPECT_NEAR(Tilt(counter), 24.0f, 1e-3f);
  Frames(4);
  EXPECT_LT(Scale(counter.CounterPlank), 1.16f);
  EXPECT_LT(Tilt(counter), 24.0f);
  Frames(90);
  EXPECT_NEAR(Scale(counter.CounterPlank), 1.0f, 1e-3f);
  EXPECT_NEAR(Scale(counter.CounterImage), 1.0f, 1e-3f);
  EXPECT_NEAR(Tilt(counter), 0.0f, 0.05f);
  EXPECT_EQ(counter.CounterText->GetText(), "2");
}

// A coin in the level counts on the HUD and sends a trail to the counter's place in the world, which
// fades out a moment after it arrives.
TEST_F(Coins, ACollectedCoinCountsAndItsTrailFliesToTheCounter) {
  Camera();
  CoinsCounter& counter = Counter();
  engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, 0.0f});
  engine::Instantiate("Prefabs/Props/Coin", nullptr, engine::Vec3{0.0f, 0.0f, 0.0f});
  Frames(2);
  engine::GameObject* body = GetScene().CreateObject("Crate");
  body->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
  body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
  Frames(1);
  EXPECT_EQ(counter.CoinsCount(), 1);
  EXPECT_EQ(counter.CounterText->GetText(), "1");
  ASSERT_NE(Trail(), nullptr);
  engine::Ref<CoinTrail> trail(Trail());
  // The counter sits 190 px left of and 226 px below the top right corner: (890, 226) on the canvas.
  EXPECT_NEAR(trail->Destination().x, (890.0f - 540.0f) / 160.0f, 1e-3f);
  EXPECT_NEAR(trail->Destination().y, (960.0f - 226.0f) / 160.0f, 1e-3f);
  const float start = trail->GetTransform().Position().y;
  Frames(3);
  EXPECT_GT(trail->GetTransform().Position().y, start);
  int frames = 0;
  while (trail && !trail->Stopped() && frames < 60) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(trail);
  EXPECT_TRUE(trail->Stopped());
  EXPECT_EQ(trail->GetTransform().Position(), trail->Destination());
  Frames(15);  // its sparkles fade for 0.3 s
  EXPECT_TRUE(trail);
  Frames(5);
  EXPECT_FALSE(trail);
  EXPECT_EQ(log.Errors(), 0);
}

// With no counter on screen a trail has nowhere to go: it fades where it was made.
TEST_F(Coins, ATrailWithoutACounterFadesInPlace) {
  Camera();
  engine::Ref<CoinTrail> trail(
      engine::Instantiate("Prefabs/Effects/CoinTrail", nullptr, engine::Vec3{1.0f, 1.0f, 0.0f})
          ->GetComponent<CoinTrail>());
  Frames(10);
  ASSERT_TRUE(trail);
  EXPECT_EQ(trail->GetTransform().Position(), (engine::Vec3{1.0f, 1.0f, 0.0f}));
  Frames(12);
  EXPECT_FALSE(trail);
}

}  // namespace
