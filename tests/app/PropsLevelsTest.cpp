#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/DirectionInput.h"
#include "ui/panels/UI_LosePanel.h"

namespace {

// A gun shot: the frame after the level's start at which the finger taps, and the direction from the
// gun (degrees, counter-clockwise from the right).
struct GunShot {
  int frame;
  float degrees;
};

struct PropsLevelCase {
  const char* level;
  std::vector<GunShot> shots;
  const char* why;
};

class PropsLevels : public GameRoomRun, public ::testing::WithParamInterface<PropsLevelCase> {
 protected:
  // A tap along the direction from the gun, as far out as the view allows.
  void Fire(float degrees) {
    const DirectionInput* input = world.scene.FindObjectOfType<DirectionInput>();
    ASSERT_TRUE(input);
    const float radians = degrees * 3.14159265f / 180.0f;
    const engine::Vec2 dir{std::cos(radians), std::sin(radians)};
    const engine::Vec2 origin = input->AimPosition().XY();
    float reach = 3.0f;
    auto inView = [](engine::Vec2 p) {
      return std::abs(p.x) <= 3.375f - 0.2f && std::abs(p.y) <= 6.0f - 0.2f;
    };
    while (reach > 0.3f && !inView(origin + dir * reach)) reach -= 0.1f;
    Tap(Screen(origin + dir * reach));
  }
  bool Won() {
    FramesUntil([this] { return Controller()->specialPanelVisible; }, 1200);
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
// who has watched the level would.
TEST_P(PropsLevels, TimedShotsThroughThePropsWin) {
  const PropsLevelCase& c = GetParam();
  SCOPED_TRACE(c.why);
  Play(c.level);
  int frame = 0;
  for (const GunShot& shot : c.shots) {
    world.Frames(shot.frame - frame);
    Fire(shot.degrees);
    frame = shot.frame + 2;
  }
  EXPECT_TRUE(Won());
  EXPECT_EQ(LivingEnemies(), 0);
  EXPECT_EQ(log.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropsLevels,
    ::testing::Values(
        PropsLevelCase{"Gun:4:1",
                       {{45, 6.0f}, {450, 0.0f}},
                       "the first bullet throws the lever, the second goes through the gate"},
        PropsLevelCase{"Gun:4:2", {{45, 20.0f}}, "the trampoline banks the bullet up behind the glass"},
        PropsLevelCase{"Gun:4:3", {{45, 130.0f}}, "the walker carries him into the bullet's way"}));
