/*
 * Checks the small animation helpers of the UI: the easing curves at known points, the tween that
 * runs along them, and widget prefabs left to run for a set number of frames. For the tweens, a
 * host component owns one, listens to its events and notes the frame of each; Host() fills in the
 * settings, and the test then starts the run with the host as its owner. Many expectations are
 * frame counts at 60 frames a second, so changing a duration means recounting them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../panels/PanelTestSupport.h"
#include "engine/data/Resources.h"
#include "engine/platform/Time.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/ArtworksHelper.h"
#include "ui/widgets/EaseFunctions.h"
#include "ui/widgets/EventRelays.h"
#include "ui/widgets/ScrollRawImage.h"
#include "ui/widgets/SimpleTween.h"
#include "ui/widgets/UI_RotatingElement.h"
#include "ui/widgets/UI_SquishingTransform.h"

namespace {

using engine::GameObject;

// Length of one frame in seconds, used to work out how far the scrolling image should have moved.
constexpr float DT = 1.0f / 60.0f;

// A curve, the progress fed to it, and the eased value it should give.
struct EaseCase {
  EaseFunction f;
  float p;
  float want;
};

// Spot values of each curve, at the ends and inside; overshooting curves leave 0..1.
TEST(EaseFunctions, Curves) {
  using E = EaseFunction;
  // The expected values follow from the formulas. Quadratic in-out at 0.75 is 1 - 2 * 0.25^2 =
  // 0.875; exponential in at 0.9 is 2^(10 * (0.9 - 1)) = 0.5; back in at 0.5 is 0.5^3 - 0.5 *
  // sin(pi / 2) = -0.375, below the start.
  const EaseCase cases[] = {
      {E::Linear, 0.3f, 0.3f},
      {E::QuadraticEaseIn, 0.5f, 0.25f},
      {E::QuadraticEaseOut, 0.5f, 0.75f},
      {E::QuadraticEaseInOut, 0.25f, 0.125f},
      {E::QuadraticEaseInOut, 0.75f, 0.875f},
      {E::CubicEaseIn, 0.5f, 0.125f},
      {E::CubicEaseOut, 0.5f, 0.875f},
      {E::CubicEaseInOut, 0.75f, 0.9375f},
      {E::QuarticEaseIn, 0.5f, 0.0625f},
      {E::QuarticEaseOut, 0.5f, 0.9375f},
      {E::QuarticEaseInOut, 0.75f, 0.96875f},
      {E::QuinticEaseIn, 0.5f, 0.03125f},
      {E::QuinticEaseOut, 0.5f, 0.96875f},
      {E::QuinticEaseInOut, 0.25f, 0.015625f},
      {E::SineEaseIn, 1.0f, 1.0f},
      {E::SineEaseOut, 0.5f, 0.70710678f},
      {E::SineEaseInOut, 0.5f, 0.5f},
      {E::CircularEaseIn, 0.6f, 0.2f},
      {E::CircularEaseOut, 0.4f, 0.8f},
      {E::CircularEaseInOut, 0.75f, 0.9330127f},
      {E::ExponentialEaseIn, 0.0f, 0.0f},
      {E::ExponentialEaseIn, 0.9f, 0.5f},
      {E::ExponentialEaseOut, 1.0f, 1.0f},
      {E::ExponentialEaseOut, 0.1f, 0.5f},
      {E::ExponentialEaseInOut, 0.25f, 0.015625f},
      {E::ElasticEaseIn, 1.0f, 1.0f},
      {E::ElasticEaseOut, 0.0f, 1.0f + std::sin(-6.5f * 3.14159265f)},
      {E::ElasticEaseInOut, 0.5f, 1.0f + 0.5f * std::sin(-6.5f * 3.14159265f)},
      {E::BackEaseIn, 0.5f, 0.125f - 0.5f},
      {E::BackEaseOut, 0.5f, 1.375f},
      {E::BackEaseInOut, 0.25f, 0.5f * (0.125f - 0.5f)},
      {E::BounceEaseOut, 0.2f, 121.0f * 0.04f / 16.0f},
      {E::BounceEaseOut, 1.0f, 1.0f},
      {E::BounceEaseIn, 0.0f, 0.0f},
      {E::BounceEaseInOut, 0.5f, 0.5f},
  };
  for (const EaseCase& c : cases) {
    // Both traces are needed to find a failing row, since several curves are listed at more than
    // one progress.
    SCOPED_TRACE(static_cast<int>(c.f));
    SCOPED_TRACE(c.p);
    EXPECT_NEAR(Ease(static_cast<int>(c.f), c.p), c.want, 1e-5f);
  }
  // Every curve starts near 0 and ends near 1 (elastic out starts on its wobble).
  for (int n = 0; n < EASE_FUNCTION_COUNT; ++n) {
    // Walks the curves by number, so the enum values have to run from 0 to EASE_FUNCTION_COUNT - 1
    // without gaps.
    SCOPED_TRACE(n);
    EXPECT_NEAR(Ease(n, 1.0f), 1.0f, 2e-3f);
    if (n != static_cast<int>(E::ElasticEaseOut) && n != static_cast<int>(E::ElasticEaseInOut)) {
      EXPECT_NEAR(Ease(n, 0.0f), 0.0f, 2e-3f);
    }
  }
  // A number with no curve behind it gives the progress back unchanged, as Linear does.
  EXPECT_FLOAT_EQ(Ease(-1, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Ease(31, 0.3f), 0.3f);
}

// A component that holds a tween and records what it hears, frame by frame.
class TweenHost : public engine::Component {
 public:
  SimpleTween tween;
  std::vector<std::pair<int, float>> values;  // frame, value
  std::vector<int> completions;
  // Counts the Ticks so far. Values raised inside Start carry the number of the frame in which it
  // was called.
  int frame = 0;

  void OnCreate() override {
    // The listeners have to be connected before Start, because a run without delay raises its
    // first values inside that call.
    tween.update.Connect(this, [this](float v) { values.emplace_back(frame, v); });
    tween.completed.Connect(this, [this] { completions.push_back(frame); });
  }
  void Tick() override { ++frame; }
};

class Tweens : public paneltest::PanelFixture {
 protected:
  // Only fills in the settings; nothing moves until the test calls Start or StartReverse with the
  // host.
  TweenHost& Host(float time, float from, float to, float delay, EaseFunction ease) {
    GameObject* o = GetScene().CreateObject("Host");
    TweenHost* host = o->AddComponent<TweenHost>();
    host->tween.time = time;
    host->tween.from = from;
    host->tween.to = to;
    host->tween.delay = delay;
    host->tween.easeFunction = static_cast<int>(ease);
    return *host;
  }
};

TEST_F(Tweens, ForwardRunWithoutDelayDeliversStartAndFirstStepAtOnce) {
  TweenHost& host = Host(0.5f, 2.0f, 4.0f, 0.0f, EaseFunction::Linear);
  host.tween.Start(host);
  // Start itself delivers the `from` value and then the first eased step. No time has passed by
  // then, so both are 2.
  ASSERT_EQ(host.values.size(), 2u);
  EXPECT_FLOAT_EQ(host.values[0].second, 2.0f);
  EXPECT_FLOAT_EQ(host.values[1].second, 2.0f);
  EXPECT_TRUE(host.tween.isBusy);
  // 40 frames are about 0.67 s, well past the 0.5 s run.
  Frames(40);
  EXPECT_FLOAT_EQ(host.values.back().second, 4.0f);
  ASSERT_EQ(host.completions.size(), 1u);
  EXPECT_FALSE(host.tween.isBusy);
  EXPECT_FALSE(host.tween.currentRoutine);
  // With a linear curve going up, no value may be lower than the one before it.
  for (std::size_t i = 1; i < host.values.size(); ++i)
    EXPECT_GE(host.values[i].second, host.values[i - 1].second);
}

TEST_F(Tweens, ZeroTimeRunEndsInTheSameFrame) {
  TweenHost& host = Host(0.0f, 1.0f, 3.0f, 0.0f, EaseFunction::Linear);
  host.tween.Start(host);
  // No frame has run yet: the start value, the end value and the completion all arrive inside
  // Start, with no step in between.
  ASSERT_EQ(host.values.size(), 2u);
  EXPECT_FLOAT_EQ(host.values[0].second, 1.0f);
  EXPECT_FLOAT_EQ(host.values[1].second, 3.0f);
  EXPECT_EQ(host.completions.size(), 1u);
  EXPECT_FALSE(host.tween.isBusy);
}

TEST_F(Tweens, DelayHoldsTheFirstEasedValue) {
  // The 0.5 s delay lasts 30 frames. After 25 only the start value has been heard; after 35 the
  // run is moving.
  TweenHost& host = Host(0.5f, 0.0f, 1.0f, 0.5f, EaseFunction::Linear);
  host.tween.Start(host);
  EXPECT_EQ(host.values.size(), 1u);
  Frames(25);
  EXPECT_EQ(host.values.size(), 1u);
  Frames(10);
  EXPECT_GT(host.values.size(), 1u);
}

// The backward run mirrors the eased value: with ease-out it falls fast first and slowly at the end.
TEST_F(Tweens, BackwardRunMirrorsTheCurve) {
  TweenHost& host = Host(1.0f, 0.0f, 10.0f, 0.0f, EaseFunction::QuadraticEaseOut);
  host.tween.StartReverse(host);
  Frames(70);
  ASSERT_GT(host.values.size(), 10u);
  EXPECT_FLOAT_EQ(host.values.front().second, 10.0f);
  EXPECT_FLOAT_EQ(host.values.back().second, 0.0f);
  const std::size_t n = host.values.size();
  // Starts at index 1 because the first two values are both the start value. The value is about 10
  // * (1 - p)^2, so two early frames drop about 0.66 and two late ones about 0.02. Running the
  // curve backwards in time would put the slow part first and fail here.
  const float firstDrop = host.values[1].second - host.values[3].second;
  const float lastDrop = host.values[n - 4].second - host.values[n - 2].second;
  EXPECT_GT(firstDrop, 3.0f * lastDrop);
  EXPECT_EQ(host.completions.size(), 1u);
}

TEST_F(Tweens, StopEndsTheRunSilentlyAndLeavesItBusy) {
  TweenHost& host = Host(1.0f, 0.0f, 1.0f, 0.0f, EaseFunction::Linear);
  host.tween.Start(host);
  Frames(10);
  host.tween.Stop(host);
  // Counted after Stop, so that a single late value would show. The 80 frames that follow outlast
  // the whole 1 s run.
  const std::size_t heard = host.values.size();
  Frames(80);
  EXPECT_EQ(host.values.size(), heard);
  EXPECT_TRUE(host.completions.empty());
  // After Stop, isBusy does not tell whether a run is in progress; it is cleared when a run
  // completes.
  EXPECT_TRUE(host.tween.isBusy);
}

// Deactivating the owner ends its run without completion.
TEST_F(Tweens, DeactivatedOwnerEndsTheRun) {
  TweenHost& host = Host(1.0f, 0.0f, 1.0f, 0.0f, EaseFunction::Linear);
  host.tween.Start(host);
  Frames(5);
  host.Object().SetActive(false);
  // Longer than the rest of the run, so a completion would have been heard if the run had gone on.
  Frames(80);
  EXPECT_TRUE(host.completions.empty());
}

class Widgets : public paneltest::PanelFixture {
 protected:
  GameObject* Widget(const char* name) {
    GameObject* o = engine::Instantiate(std::string("Prefabs/UI/Widgets/") + name, nullptr, {});
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
};

// Wait 1 s, then every 1.4 s a 0.2 s stretch and a 0.2 s return; the middle of a squish is the widest.
TEST_F(Widgets, SquishingButtonSquishesOnItsSchedule) {
  GameObject* button = Widget("UI_SquishingButton");
  auto* squish = button->GetComponent<UI_SquishingTransform>();
  // Linear makes the scale predictable: 0.2 over 12 frames is about 0.017 a frame, and the
  // tolerance of 0.035 below allows for about two such steps.
  squish->squishEase = engine::EaseType::Linear;
  engine::Transform& t = button->GetTransform();
  Frames(1);
  auto x = [&] { return t.LocalScale().x; };
  Frames(57);  // ~0.97 s
  EXPECT_FLOAT_EQ(x(), 1.0f);
  // `widest` starts below and `flattest` at the resting scale of 1, so the loop can only move them
  // towards the extremes it sees.
  float widest = 0.0f, flattest = 1.0f;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    widest = std::max(widest, x());
    flattest = std::min(flattest, t.LocalScale().y);
  }
  // The return starts in the frame the stretch ends, so a frame's end shows one step less than the peak.
  EXPECT_NEAR(widest, 1.2f, 0.035f);
  EXPECT_NEAR(flattest, 0.8f, 0.035f);
  Frames(15);  // ~1.42 s: back
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FLOAT_EQ(t.LocalScale().y, 1.0f);
  // The 1.4 s count from the start of one squish to the start of the next: the second starts at
  // about 1.0 + 1.4 = 2.4 s and is widest near 2.6 s.
  Frames(72);  // ~2.62 s: the second squish is under way
  EXPECT_GT(x(), 1.1f);
}

TEST_F(Widgets, RotatingElementTurnsAtItsSpeed) {
  GameObject* element = Widget("UI_RotatingElement");  // 90 degrees a second, clockwise
  Frames(60);
  // One second turns it by -90 degrees, which reads as 270 because the angle is given from 0 to
  // 360.
  EXPECT_NEAR(element->GetTransform().LocalEulerAngles().z, 270.0f, 1.0f);
}

TEST_F(Widgets, ScrollingImageMovesItsTextureAlongTheNormalisedDirection) {
  GameObject* o = Widget("ScrollRawImage");
  auto* image = o->GetComponent<engine::RawImage>();
  Frames(1);
  const engine::UiRect before = image->uvRect;
  Frames(60);
  // The speed of 0.1 a second applies along the diagonal, so each axis gets 0.1 / sqrt(2), about
  // 0.071. Without normalising the direction, each axis would move by the full 0.1.
  const float moved = 0.1f * 60 * DT / std::sqrt(2.0f);
  EXPECT_NEAR(image->uvRect.x - before.x, moved, 2e-3f);
  EXPECT_NEAR(image->uvRect.y - before.y, moved, 2e-3f);
  EXPECT_FLOAT_EQ(image->uvRect.width, before.width);
  EXPECT_FLOAT_EQ(image->uvRect.height, before.height);
}

TEST_F(Widgets, RelaysRaiseTheirEvents) {
  GameObject* o = Widget("EventRelays");
  auto* animation = o->GetComponent<AnimationEvents>();
  auto* caller = o->GetComponent<EventCaller>();
  auto* vector = o->GetComponent<Vector2Event>();
  int first = 0, second = 0;
  std::vector<int> called;
  engine::Vec2 heard{};
  animation->firstEvent.Connect(animation, [&] { ++first; });
  animation->secondEvent.Connect(animation, [&] { ++second; });
  ASSERT_EQ(caller->Events.size(), 2u);
  int i = 0;
  // The lambda copies `i`, so each listener keeps its own index; captured by reference, all would
  // report the final count.
  for (auto& e : caller->Events) e.Connect(caller, [&called, i] { called.push_back(i); }), ++i;
  vector->vector2Event.Connect(vector, [&](engine::Vec2 v) { heard = v; });

  animation->InvokeEvent();
  animation->InvokeSecondEvent();
  animation->InvokeSecondEvent();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // Only 0 and 1 have an event behind them. The ids -1, 2 and 5 have to be ignored, which leaves 1
  // and 0 in the order of the calls.
  for (int id : {-1, 1, 2, 0, 5}) caller->CallEvent(id);
  EXPECT_EQ(called, (std::vector<int>{1, 0}));
  vector->Invoke();
  // Invoke takes no argument, so the vector comes from the component's own settings in the prefab.
  EXPECT_EQ(heard, (engine::Vec2{0.0f, 1.0f}));
}

TEST(ArtworksHelper, PathsByKind) {
  using T = ArtworksHelper::ArtworkType;
  // The kind decides the prefix before the number: world_ for SKETCH, bg_ for BACKGROUND and none
  // for DEFAULT, all in the same folder.
  EXPECT_EQ(ArtworksHelper::GetArtworkPath(3, T::SKETCH), "WorldsArtworksSprites/Backgrounds/world_3");
  EXPECT_EQ(ArtworksHelper::GetArtworkPath(12, T::BACKGROUND), "WorldsArtworksSprites/Backgrounds/bg_12");
  EXPECT_EQ(ArtworksHelper::GetArtworkPath(1, T::DEFAULT), "WorldsArtworksSprites/Backgrounds/1");
}

}  // namespace
