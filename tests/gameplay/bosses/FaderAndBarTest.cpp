/*
 * Tests the boss body's fader and health bar on small objects built from JSON templates. The fader
 * tests start a fade, step frames and read the opacity of the child sprites, along with when and
 * how often the callback ran. The bar test sets shares of health and reads the scale of the front
 * child. Both fixtures register the component types before building, since the templates refer to
 * them by name.
 */
#include <gtest/gtest.h>

#include "../enemies/BodyFixture.h"
#include "engine/render/SpriteMesh.h"
#include "gameplay/bosses/BodyFader.h"
#include "gameplay/bosses/HealthBar.h"
#include "gameplay/bosses/StagedBossesRegistration.h"

namespace {

using enemiestest::BodyFixture;

// A fader over two sprite children, one of which holds a grandchild sprite that must not fade.
constexpr const char* FADED_BODY = R"({"name": "Body", "components": [{"type": "BodyFader"}], "children": [
  {"name": "Torso", "components": [{"type": "SpriteMesh"}],
   "children": [{"name": "Hand", "components": [{"type": "SpriteMesh"}]}]},
  {"name": "Head", "components": [{"type": "SpriteMesh"}]}]})";

class FaderTest : public BodyFixture {
 protected:
  FaderTest() {
    RegisterStagedBossesComponents(engine::ComponentRegistry::Instance());
    body = Build(FADED_BODY);
    fader = body->GetComponent<BodyFader>();
    Frames(1);
  }
  // Takes a path such as "Torso/Hand", which must lead to a child with a SpriteMesh, as neither
  // lookup is checked.
  float Alpha(const char* path) const {
    return body->FindChild(path)->GetComponent<engine::SpriteMesh>()->color.a;
  }

  engine::GameObject* body = nullptr;
  BodyFader* fader = nullptr;
};

struct FadeCase {
  const char* name;
  float time;
  bool out;
  // Half a second is 30 frames, and two more pass before the call; a fade of no time has just
  // those two.
  int framesToCallback;  // 60 frames a second
};

class FadeTimes : public FaderTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTimes, ReachesItsEndOpacityAndCallsBackOnceAfterIt) {
  const FadeCase& c = GetParam();
  int calls = 0;
  int calledAt = -1;
  int frame = 0;
  // Holds references to the locals above, which outlive the fade because the frames run inside
  // this test.
  auto done = [&] {
    ++calls;
    calledAt = frame;
  };
  if (c.out)
    fader->FadeOut(c.time, done);
  else
    fader->FadeIn(c.time, done);
  const float end = c.out ? 0.0f : 1.0f;
  // Runs 30 frames past the expected call, so a repeated callback would be counted. The loop
  // variable is the number of the frame being run, which the callback records.
  for (frame = 1; frame <= c.framesToCallback + 30; ++frame) Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(calledAt, c.framesToCallback, 2);
  EXPECT_FLOAT_EQ(Alpha("Head"), end);
  EXPECT_FLOAT_EQ(Alpha("Torso"), end);
  EXPECT_FLOAT_EQ(Alpha("Torso/Hand"), 1.0f) << "only direct children fade";
  EXPECT_FALSE(fader->Fading());
}

// The last argument names each case after its first field, so a failure shows which fade broke.
INSTANTIATE_TEST_SUITE_P(Fades, FadeTimes,
                         ::testing::Values(FadeCase{"HalfSecondOut", 0.5f, true, 32},
                                           FadeCase{"HalfSecondIn", 0.5f, false, 32},
                                           FadeCase{"NoTimeOut", 0.0f, true, 2},
                                           FadeCase{"NoTimeIn", 0.0f, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaderTest, HalfwayThroughAFadeOutTheBodyIsHalfSeen) {
  fader->FadeOut(0.5f, nullptr);
  // About half of the fade's 30 frames; the tolerance of 0.05 covers a frame more or less.
  Frames(16);
  EXPECT_NEAR(Alpha("Head"), 0.5f, 0.05f);
}

TEST_F(FaderTest, AFadeInStartedFromTheFadeOutsCallbackBringsTheBodyBack) {
  bool back = false;
  // The new fade starts while the fader is still inside the old one's callback, so finishing the
  // old fade must not wipe out the new one.
  fader->FadeOut(0.5f, [&] { fader->FadeIn(0.5f, [&] { back = true; }); });
  // Just past the fade-out's end at about frame 32, when the fade-in has not shown yet.
  Frames(33);
  EXPECT_FLOAT_EQ(Alpha("Head"), 0.0f);
  EXPECT_FALSE(back);
  Frames(10);
  EXPECT_GT(Alpha("Head"), 0.1f);
  // Frame 73 in all, beyond the roughly 64 that two half-second fades need.
  Frames(30);
  EXPECT_TRUE(back);
  EXPECT_FLOAT_EQ(Alpha("Head"), 1.0f);
}

class BarTest : public BodyFixture {
 protected:
  BarTest() {
    RegisterStagedBossesComponents(engine::ComponentRegistry::Instance());
    bar = Build(R"({"name": "Bar", "components": [{"type": "HealthBar", "frontBar": "Front",
      "backBar": "Back"}], "children": [{"name": "Front", "transform": {"scale": [2, 0.5, 1]}},
      {"name": "Back", "transform": {"scale": [2, 0.5, 1]}}]})");
    Frames(1);
  }
  engine::GameObject* bar = nullptr;
};

TEST_F(BarTest, TheFrontShrinksToItsShareOfTheBackWidthAndKeepsItsHeight) {
  auto* health = bar->GetComponent<HealthBar>();
  // The share runs from 0 to 1 and applies to the back's width of 2, not to the front's current
  // width. The second step therefore gives 2/3; shrinking the 4/3 left by the first would give
  // 4/9.
  for (float percent : {2.0f / 3.0f, 1.0f / 3.0f, 0.0f}) {
    health->UpdateBar(percent);
    const engine::Vec3 s = bar->FindChild("Front")->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(s.x, 2.0f * percent);
    EXPECT_FLOAT_EQ(s.y, 0.5f);
  }
  // Hiding switches off the whole bar object, not just its front.
  health->Hide();
  EXPECT_FALSE(bar->ActiveSelf());
}

}  // namespace
