#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/ThrowingInput.h"
#include "ui/panels/UI_LosePanel.h"

namespace {

// A shot: the frame after the level's start at which the finger goes down, the direction (degrees,
// counter-clockwise from the right) and, for a throw, how far the finger drags (a share of the longest).
struct Shot {
  int frame;
  float degrees;
  float strength = 1.0f;
};

struct PropsLevelCase {
  const char* level;
  std::vector<Shot> shots;
  bool wins;
  const char* why;
};

void PrintTo(const PropsLevelCase& c, std::ostream* out) {
  *out << c.level << " (" << c.why << ")";
}

class PropsLevels : public GameRoomRun, public ::testing::WithParamInterface<PropsLevelCase> {
 protected:
  void Fire(const Shot& shot) {
    const float radians = shot.degrees * 3.14159265f / 180.0f;
    const engine::Vec2 dir{std::cos(radians), std::sin(radians)};
    if (const ThrowingInput* thrower = world.scene.FindObjectOfType<ThrowingInput>())
      Throw(*thrower, dir, shot.strength);
    else
      Shoot(dir);
  }
  // A press in the middle of the view and one drag that turns the thrower's starting aim into `dir`.
  void Throw(const ThrowingInput& input, engine::Vec2 dir, float strength) {
    const engine::Vec2 press{0.0f, -0.5f};
    const float side = press.x - input.GetTransform().Position().x >= 0.0f ? 1.0f : -1.0f;
    const engine::Vec2 start = engine::Vec2(side * 0.01f, 0.01f).Normalized() * input.inputSize.x;
    const float length = std::max(strength * input.inputSize.y, input.inputSize.x * 0.05f);
    const engine::Vec2 finger = press + (dir * length - start) * (1.0f / input.inputModifier);
    engine::Input::QueuePointerDown(Screen(press));
    world.Frames(1);
    engine::Input::QueuePointerMove(Screen(finger));
    world.Frames(2);
    engine::Input::QueuePointerUp(Screen(finger));
  }
  // A tap along the direction from the gun, as far out as the view allows.
  void Shoot(engine::Vec2 dir) {
    const DirectionInput* input = world.scene.FindObjectOfType<DirectionInput>();
    ASSERT_TRUE(input);
    const engine::Vec2 origin = input->AimPosition().XY();
    float reach = 3.0f;
    auto inView = [](engine::Vec2 p) {
      return std::abs(p.x) <= 3.375f - 0.2f && std::abs(p.y) <= 6.0f - 0.2f;
    };
    while (reach > 0.3f && !inView(origin + dir * reach)) reach -= 0.1f;
    Tap(Screen(origin + dir * reach));
  }
  bool Won() {
    FramesUntil([this] { return Controller()->specialPanelVisible; }, 1500);
    return Controller()->specialPanelVisible && !world.scene.FindObjectOfType<UI_LosePanel>();
  }
  int LivingEnemies() {
    int living = 0;
    for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
      if (!npc->IsDead()) ++living;
    return living;
  }
};

}  // namespace

// Levels whose props must do their part for the shot to win: each shot fired on its frame, as a player
// who has watched the level would; the same shot at the wrong moment loses.
TEST_P(PropsLevels, TimedShotsThroughThePropsWin) {
  const PropsLevelCase& c = GetParam();
  SCOPED_TRACE(c.why);
  Play(c.level);
  int frame = 2;  // Play has run the level's first frames, counted from its start as the solver counts
  for (const Shot& shot : c.shots) {
    world.Frames(shot.frame - frame);
    Fire(shot);
    frame = shot.frame + 3;
  }
  EXPECT_EQ(Won(), c.wins);
  if (c.wins) {
    EXPECT_EQ(LivingEnemies(), 0);
  }
  EXPECT_TRUE(FaultLines().empty()) << FaultLines().front();
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropsLevels,
    ::testing::Values(
        PropsLevelCase{"Gun:4:1",
                       {{45, 6.0f}, {450, 0.0f}},
                       true,
                       "the first bullet throws the lever, the second goes through the gate"},
        PropsLevelCase{"Gun:4:2", {{45, 20.0f}}, true, "the trampoline banks the bullet up behind the glass"},
        PropsLevelCase{"Gun:4:3",
                       {{45, 130.0f}},
                       true,
                       "the bullet finds the explosive box the walker carries over them"},
        PropsLevelCase{
            "Grenades:4:2", {{45, 27.0f, 0.95f}}, true, "the grenade breaks the box off its rope"}));

namespace {

class PillarTiming : public PropsLevels {
 protected:
  // One throw into a fresh start of the level; true when it wins.
  bool ThrowWins(const Shot& shot, bool first) {
    if (!first) {
      Controller()->OnRestartLevel();
      if (!FramesUntil([this] { return InLevel(); })) return false;
      world.Frames(2);
    }
    world.Frames(shot.frame - 2);
    Fire(shot);
    return Won();
  }
};

// A self-launch is chaotic enough that one exact throw may land differently from build to build, so the
// timing shows over a small fan of throws: some win while the pillar is down, none once it has risen.
TEST_F(PillarTiming, ThePillarLetsAThrowThroughOnlyWhileItIsDown) {
  Play("Standard:4:4");
  int early = 0;
  int late = 0;
  bool first = true;
  for (const int frame : {45, 105}) {
    for (const float degrees : {47.0f, 49.0f, 51.0f}) {
      for (const float strength : {0.80f, 0.84f, 0.88f}) {
        const bool won = ThrowWins({frame, degrees, strength}, first);
        first = false;
        (frame == 45 ? early : late) += won ? 1 : 0;
      }
    }
  }
  EXPECT_GT(early, 0) << "no throw got through while the pillar was down";
  EXPECT_EQ(late, 0) << "a throw got past the risen pillar";
  EXPECT_TRUE(FaultLines().empty()) << FaultLines().front();
}

}  // namespace
