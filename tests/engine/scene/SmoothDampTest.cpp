#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SmoothDamp.h"

namespace {

struct Follow {
  float steps = 0.0f;  // steps until within 0.001 of the target
  float fastest = 0.0f;
  bool overshot = false;
};

Follow FollowTo(float from, float to, float smoothTime, float maxSpeed, float dt) {
  Follow f;
  float value = from;
  float velocity = 0.0f;
  for (int i = 0; i < 2000 && std::fabs(value - to) > 1e-3f; ++i) {
    const float next = engine::SmoothDamp(value, to, velocity, smoothTime, maxSpeed, dt);
    f.fastest = std::max(f.fastest, std::fabs(next - value) / dt);
    if ((to - from) * (next - to) > 0.0f) f.overshot = true;
    value = next;
    f.steps = static_cast<float>(i + 1);
  }
  return f;
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndKeepsToTheTopSpeed) {
  struct Case {
    float from, to, smoothTime, maxSpeed;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 0.3f, 1000.0f},  // unhurried: eased by the time alone
      {0.0f, 10.0f, 0.3f, 2.0f},     // capped: about five seconds at 2 units/s
      {10.0f, 0.0f, 0.3f, 2.0f},     // the other way
      {0.0f, 1.0f, 0.05f, 50.0f},    // quick: a few steps
  };
  const float dt = 0.02f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const Follow f = FollowTo(c.from, c.to, c.smoothTime, c.maxSpeed, dt);
    EXPECT_FALSE(f.overshot);
    EXPECT_LT(f.steps, 2000.0f);
    EXPECT_LE(f.fastest, c.maxSpeed * 1.001f);
  }
  // Capped at 2 units/s, 10 units take at least 5 s.
  EXPECT_GE(FollowTo(0.0f, 10.0f, 0.3f, 2.0f, dt).steps * dt, 5.0f);
}

TEST(SmoothDamp, NoTimeMeansNoMove) {
  float velocity = 3.0f;
  EXPECT_EQ(engine::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 10.0f, 0.0f), 1.0f);
  EXPECT_EQ(engine::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 10.0f, NAN), 1.0f);
}

}  // namespace
