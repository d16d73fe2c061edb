#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRoomFixture.h"

#include "core/audio/AudioController.h"
#include "engine/audio/AudioSource.h"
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

INSTANTIATE_TEST_SUITE_P(Modes, BossRoom, ::testing::Values("Standard", "Gun", "Grenades"),
                         [](const auto& info) { return info.param; });

}  // namespace
