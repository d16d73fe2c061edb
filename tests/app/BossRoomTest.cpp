#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRoomFixture.h"

#include "core/audio/AudioController.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/bosses/BossRockHead.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/ThrowingInput.h"
#include "ui/hud/UI_BossFightPanel.h"

namespace {

// The boss fights end world 3 of each mode.
constexpr int BOSS_WORLD = 3;

// The last level of the boss world, as the mode's catalogue lists it.
std::string BossLevel(const std::string& mode) {
  std::ifstream in(std::string(TS_SOURCE_DIR) + "/data/Resources/GameModes/" + mode + ".json");
  const auto catalogue = nlohmann::json::parse(in, nullptr, false);
  if (catalogue.is_discarded()) return "";
  for (const auto& world : catalogue.value("worldsData", nlohmann::json::array()))
    if (world.value("worldId", 0) == BOSS_WORLD && !world["levels"].empty())
      return mode + ":" + std::to_string(BOSS_WORLD) + ":" +
             std::to_string(world["levels"].back().value("levelId", 0));
  return "";
}

class BossRoom : public GameRoomRun, public ::testing::WithParamInterface<std::string> {
 protected:
  bool InputOn() const {
    if (const auto* input = world.scene.FindObjectOfType<ThrowingInput>()) return input->inputEnable;
    if (const auto* input = world.scene.FindObjectOfType<DirectionInput>()) return input->inputEnabled;
    return false;
  }
  bool BannerShown() const { return world.scene.FindObjectOfType<UI_BossFightPanel>() != nullptr; }
  static bool BossMusicPlaying() {
    const AudioController* audio = AudioController::Instance();
    const engine::AudioSource* music = audio ? audio->backgroundMusic.Get() : nullptr;
    return music && audio->bossMusic && music->clip == audio->bossMusic && music->IsPlaying();
  }
};

// The banner holds the fight back: no aiming while it plays, the boss music once it has gone, and then the
// boss hands the input over (the rock boss after its body has slid into view).
TEST_P(BossRoom, InputWaitsForTheBannerAndTheBossMusicFollowsIt) {
  const std::string level = BossLevel(GetParam());
  ASSERT_FALSE(level.empty()) << "no boss world in the catalogue";
  Play(level);
  ASSERT_TRUE(BannerShown());
  bool aimedDuringBanner = false;
  for (int frame = 0; BannerShown() && frame < 600; ++frame) {
    aimedDuringBanner = aimedDuringBanner || InputOn();
    if (frame == 60) Picture(GetParam() + "-boss-banner");
    world.Frames(1);
  }
  EXPECT_FALSE(BannerShown()) << "the banner leaves";
  EXPECT_FALSE(aimedDuringBanner);
  EXPECT_TRUE(BossMusicPlaying());
  EXPECT_TRUE(FramesUntil([this] { return InputOn(); }, 90)) << "the fight starts";
}

// The head's zone is turned toward the character and stretched until it reaches it; the warning icon
// that then joins the zone keeps its square shape and size and stays near upright.
TEST_F(GameRoomRun, TheRockHeadsWarningIconIsNotStretchedByItsZone) {
  Play(BossLevel("Standard"));
  auto* head = world.scene.FindObjectOfType<BossRockHead>();
  ASSERT_NE(head, nullptr) << "the Standard boss level holds the rock boss";
  ASSERT_TRUE(head->dangerZoneIcon);
  const engine::Transform& icon = head->dangerZoneIcon->GetTransform();
  const float size = icon.LossyScale().x;
  head->ShowDangerZone(true);
  ASSERT_TRUE(FramesUntil([head] { return head->DangerZoneReady(); }, 300));
  ASSERT_GT(head->dangerZone->GetTransform().LocalScale().x, 1.5f) << "the zone grew toward the character";
  Picture("rock-head-warning");
  const engine::Vec3 across = icon.TransformVector({1, 0, 0});
  const engine::Vec3 up = icon.TransformVector({0, 1, 0});
  EXPECT_NEAR(across.Length(), size, 0.01f);
  EXPECT_NEAR(up.Length(), size, 0.01f);
  EXPECT_NEAR(across.x * up.x + across.y * up.y, 0.0f, 0.01f) << "no shear";
  EXPECT_GE(up.y, up.Length() * 0.7f) << "within 45 degrees of upright";
}

INSTANTIATE_TEST_SUITE_P(Modes, BossRoom, ::testing::Values("Standard", "Gun", "Grenades"),
                         [](const auto& info) { return info.param; });

}  // namespace
