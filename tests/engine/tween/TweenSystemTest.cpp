/*
 * Runs tweens inside a real scene by stepping fixed 0.1 s frames and recording what their
 * callbacks receive. Each test builds tweens through the scene's TweenSystem, chains options on
 * the returned handle, then steps and compares values, call counts and completions. Because the
 * frame length is fixed, the expected numbers follow from elapsed time divided by duration. Delay,
 * stopping, destruction, time scale, loops, sequences and changes made from inside callbacks are
 * covered this way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTargets.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

// Gives FadeTo something to fade. The public alpha lets a test change the value behind the tween's
// back and read the result directly.
class Fader : public Component, public IAlphaTarget {
 public:
  float alpha = 1.0f;
  float TweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override { alpha = a; }
};

struct TweenTest : enginetest::SceneFixture, ::testing::Test {
  // Bound after the SceneFixture base is built, since it needs that base's scene.
  TweenSystem& tweens = TweenSystem::Of(scene);
  // 0.1 s frames keep the arithmetic readable.
  void Step(int n = 1) { Frames(n, 0.1f); }
};

}  // namespace

TEST_F(TweenTest, DefaultsAreOneSecondOutExpoEndingExactlyAtToThenCompleting) {
  GameObject* o = scene.CreateObject("o");
  std::vector<float> values;
  std::vector<std::string> order;
  // The completion text carries the number of values seen so far, which proves that the last value
  // is delivered before OnComplete runs.
  tweens.Value(o, 0.0f, 10.0f, [&](float v) { values.push_back(v); }).OnComplete([&] {
    order.push_back("complete after " + std::to_string(values.size()));
  });
  // Two frames more than the ten that fill one second, so a step or completion after the end would
  // show up.
  Step(12);
  ASSERT_EQ(values.size(), 10u);
  EXPECT_NEAR(values[0], 10.0f * Easing::OutExpo(0.1f), 1e-3f);
  EXPECT_NEAR(values[4], 10.0f * Easing::OutExpo(0.5f), 1e-3f);
  // Compared exactly: the last step must deliver the target itself, without a rounding remainder.
  EXPECT_EQ(values.back(), 10.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"complete after 10"}));
}

TEST_F(TweenTest, DelayHoldsTheFirstStepAndTimeZeroEndsInOneStep) {
  GameObject* o = scene.CreateObject("o");
  std::vector<float> delayed, instant;
  tweens
      .Value(
          o, 0.0f, 1.0f, [&](float v) { delayed.push_back(v); }, 0.5f)
      .SetDelay(0.25f)
      .SetEase(EaseType::Linear);
  bool done = false;
  tweens
      .Value(
          o, 3.0f, 7.0f, [&](float v) { instant.push_back(v); }, 0.0f)
      .OnComplete([&] { done = true; });
  Step(2);
  EXPECT_TRUE(delayed.empty());
  Step(1);  // 0.3 s: 0.05 s past the delay
  ASSERT_EQ(delayed.size(), 1u);
  // The time left over from the delay counts towards the tween: 0.3 - 0.25 = 0.05 s, and 0.05 /
  // 0.5 = 0.1.
  EXPECT_NEAR(delayed[0], 0.1f, 1e-4f);
  // A zero duration gives one call with the end value; the start value 3 is never reported.
  EXPECT_EQ(instant, (std::vector<float>{7.0f}));
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, StoppedTweensNeverComplete) {
  GameObject* o = scene.CreateObject("o");
  GameObject* other = scene.CreateObject("other");
  int completions = 0;
  // The completions add 1, 10, 100 and 1000, so the final sum tells which tweens completed. These
  // tweens also run with a null setter.
  auto single = tweens.Value(o, 0.0f, 1.0f, nullptr, 0.3f).OnComplete([&] { ++completions; });
  tweens.Value(o, 0.0f, 1.0f, nullptr, 0.3f).OnComplete([&] { completions += 10; });
  tweens.Value(o, Vec2{}, Vec2{1, 1}, nullptr, 0.3f).OnComplete([&] { completions += 100; });
  int otherSteps = 0;
  tweens
      .Value(
          other, 0.0f, 1.0f, [&](float) { ++otherSteps; }, 0.3f)
      .OnComplete([&] { completions += 1000; });
  Step(1);
  single.Stop();
  EXPECT_FALSE(single.IsPlaying());
  // The stopped tween leaves the count at once, with no frame in between. The Vec2 tween is
  // counted along with the float one.
  EXPECT_EQ(tweens.CountOn(*o), 2u);
  tweens.StopAll(*o);
  EXPECT_EQ(tweens.CountOn(*o), 0u);
  Step(5);
  // 1000 alone means that the other object's tween completed and none of the three stopped ones
  // did.
  EXPECT_EQ(completions, 1000);
  EXPECT_EQ(otherSteps, 3);
}

TEST_F(TweenTest, TweensRunWhileInactiveAndDieSilentlyWithTheirObject) {
  GameObject* o = scene.CreateObject("o");
  o->SetActive(false);
  std::vector<float> values;
  int completions = 0;
  tweens
      .Value(
          o, 0.0f, 1.0f, [&](float v) { values.push_back(v); }, 0.5f)
      .OnComplete([&] { ++completions; });
  Step(2);
  EXPECT_EQ(values.size(), 2u);
  scene.Destroy(o);
  // Seven frames in total would be enough to finish the 0.5 s tween, so the missing completion is
  // due to the Destroy.
  Step(5);
  EXPECT_EQ(values.size(), 3u);  // the frame of the Destroy call still runs it
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
  GameObject* o = scene.CreateObject("o");
  // -1 lies outside both tweens' range, so a later 0 proves that the setter was called.
  float scaled = -1.0f, real = -1.0f;
  tweens
      .Value(
          o, 0.0f, 1.0f, [&](float v) { scaled = v; }, 0.2f)
      .SetEase(EaseType::Linear);
  tweens
      .Value(
          o, 0.0f, 1.0f, [&](float v) { real = v; }, 0.2f)
      .SetEase(EaseType::Linear)
      .SetRealTime(true);
  Time::SetTimeScale(0.0f);
  // The scaled tween is still stepped, but with no elapsed time, so it reports its start value.
  // The real-time one advances 0.1 / 0.2 = 0.5.
  Step(1);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(real, 0.5f, 1e-5f);
}

TEST_F(TweenTest, PingPongLoopsRunBackAndEndAtTheStartValue) {
  GameObject* o = scene.CreateObject("o");
  std::vector<float> values;
  bool done = false;
  tweens
      .Value(
          o, 0.0f, 1.0f, [&](float v) { values.push_back(v); }, 0.2f)
      .SetEase(EaseType::Linear)
      .SetLoops(2, LoopType::PingPong)
      .OnComplete([&] { done = true; });
  Step(5);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[0], 0.5f, 1e-5f);
  EXPECT_EQ(values[1], 1.0f);
  EXPECT_NEAR(values[2], 0.5f, 1e-5f);
  EXPECT_EQ(values[3], 0.0f);
  EXPECT_TRUE(done);

  values.clear();
  auto endless = tweens
                     .Value(
                         o, 0.0f, 1.0f, [&](float v) { values.push_back(v); }, 0.1f)
                     .SetLoops(INFINITE_LOOPS, LoopType::PingPong);
  // Every frame is as long as a whole loop here, yet the setter still runs once per frame.
  Step(50);
  EXPECT_EQ(values.size(), 50u);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ObjectTweensStartFromTheObjectWhenTheirDelayEnds) {
  GameObject* o = scene.CreateObject("o");
  auto* fader = o->AddComponent<Fader>();
  tweens.ScaleTo(*o, {2, 2, 2}, 0.2f).SetEase(EaseType::Linear);
  tweens.FadeTo(*o, 0.0f, 0.2f).SetEase(EaseType::Linear).SetDelay(0.1f);
  tweens.MoveTo(*o, {10, 0, 0}, 0.2f).SetEase(EaseType::Linear);
  fader->alpha = 0.8f;  // read when the fade begins, not when it was made
  Step(1);
  // Scale starts from 1, so halfway to 2 is 1.5.
  EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.5f, 1e-5f);
  EXPECT_NEAR(o->GetTransform().LocalPosition().x, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(fader->alpha, 0.8f);
  Step(1);
  // The fade began at 0.1 s and is now halfway: 0.8 * (1 - 0.5) = 0.4.
  EXPECT_NEAR(fader->alpha, 0.4f, 1e-5f);
  Step(1);
  EXPECT_FLOAT_EQ(fader->alpha, 0.0f);
  EXPECT_EQ(o->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, RotationShakeEndsWhereItBegan) {
  GameObject* o = scene.CreateObject("o");
  o->GetTransform().SetLocalEulerAngles({0, 0, 30});
  tweens.ShakeRotation(*o, {0, 0, 20}, 0.5f);
  // At 0.2 s the shake is still running. The four further frames pass its 0.5 s end, where the
  // starting angle must be back.
  Step(2);
  EXPECT_GT(std::fabs(o->GetTransform().LocalEulerAngles().z - 30.0f), 0.01f);
  Step(4);
  EXPECT_NEAR(o->GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(TweenTest, SequencesPlayInOrderAndCanBeKilledOrRewound) {
  GameObject* o = scene.CreateObject("o");
  std::vector<std::string> log;
  float value = -1.0f;
  auto first = tweens
                   .Value(
                       o, 0.0f, 1.0f, [&](float v) { value = v; }, 0.2f)
                   .SetEase(EaseType::Linear);
  auto sequence = tweens.Sequence(o);
  // Appending hands the tween's timing to the sequence. It is done before any frame runs, so the
  // tween has not yet advanced by itself.
  sequence.Append(first).AppendCallback([&] { log.push_back("between"); });
  auto second = tweens
                    .Value(
                        o, 5.0f, 6.0f, [&](float v) { value = v; }, 0.2f)
                    .SetEase(EaseType::Linear);
  sequence.Append(second).OnComplete([&] { log.push_back("done"); });
  // This ends exactly on the boundary between the two tweens. The callback there waits for the
  // next step, which runs it and then takes the second tween to 0.1 / 0.2, giving 5.5.
  Step(2);
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(log.empty());
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"between"}));
  EXPECT_NEAR(value, 5.5f, 1e-4f);
  EXPECT_TRUE(sequence.IsPlaying());

  // Rewinding applies the first tween's start value, 0 and not the second's 5, and leaves the
  // sequence paused until Play.
  sequence.Rewind();
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(sequence.IsPlaying());
  Step(3);
  EXPECT_EQ(value, 0.0f);
  sequence.Play();
  Step(1);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  // Kill keeps the value where it was, and neither "between" nor "done" is logged afterwards.
  sequence.Kill();
  Step(10);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"between"}));
}

TEST_F(TweenTest, CallbacksMayStopAndStartTweensMidPass) {
  GameObject* o = scene.CreateObject("o");
  int started = 0;
  TweenHandle victim = tweens.Value(o, 0.0f, 1.0f, nullptr, 1.0f);
  tweens.Value(
      o, 0.0f, 1.0f,
      [&](float) {
        // Both calls change the set of tweens while the system is going through it. This tween
        // lasts a single frame, so exactly one new tween is started.
        victim.Stop();
        tweens.Value(
            o, 0.0f, 1.0f, [&](float) { ++started; }, 0.1f);
      },
      0.1f);
  // The victim was made first, so it also runs this frame; the new tween starts next frame.
  Step(1);
  EXPECT_FALSE(victim.IsPlaying());
  EXPECT_EQ(started, 0);
  Step(1);
  EXPECT_EQ(started, 1);
}
