#include <gtest/gtest.h>

#include "app/FolderGameRun.h"
#include "core/audio/AudioController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/KeyValueSettings.h"
#include "services/consent/RODOInfoPanelController.h"
#include "services/consent/UserConsentManager.h"
#include "ui/options/OptionsPanelController.h"
#include "ui/options/UI_OptionsToggle.h"

namespace {

namespace fs = std::filesystem;

// Canvas pixels on the 1080x1920 canvas: the top bar's options button and the settled panel's switches.
constexpr engine::Vec2 OPTIONS{968.0f, 95.0f};
constexpr engine::Vec2 MUSIC_SWITCH{790.0f, 640.0f};
constexpr engine::Vec2 SOUND_SWITCH{790.0f, 780.0f};
// The options panel's way to the privacy menu, the privacy menu's middle button and the agree button of the
// panel that asks again (the third of its row).
constexpr engine::Vec2 PRIVACY_SETTINGS{540.0f, 1420.0f};
constexpr engine::Vec2 WITHDRAW{540.0f, 1202.0f};
constexpr engine::Vec2 AGREE{805.0f, 1202.0f};

float MixerDb(const char* parameter) {
  float db = 1.0f;
  engine::AudioMixer::GetFloat(parameter, db);
  return db;
}

// A start of the game that settles in the menu and reaches its options.
class GameRun : public FolderGameRun {
 public:
  GameRun(const fs::path& data, const GeoIp& geoIp) : FolderGameRun(data, geoIp, "options restart") {}

  bool BootToMenu() {
    if (!FolderGameRun::BootToMenu()) return false;
    world.Frames(30);
    return InMenu();
  }
  OptionsPanelController* OpenOptions() {
    Tap(OPTIONS);
    world.Frames(60);
    return world.scene.FindObjectOfType<OptionsPanelController>();
  }
};

class OptionsRestart : public FolderGameRunTest {
 protected:
  OptionsRestart() : FolderGameRunTest("ts_options") {}
};

// Sound and music switched off in the menu's options are off in the next start: the mix is silent from
// the boot on and the panel shows both switches off, haptics still on.
TEST_F(OptionsRestart, SwitchesTurnedOffStayOffAndSilentAfterARestart) {
  {
    GameRun first(data, geoIp);
    WriteReturningPlayer();
    ASSERT_TRUE(first.BootToMenu());
    ASSERT_EQ(MixerDb("EffectsVolume"), 0.0f);
    ASSERT_NE(first.OpenOptions(), nullptr);
    first.Tap(SOUND_SWITCH);
    first.Tap(MUSIC_SWITCH);
    first.world.Frames(30);
    EXPECT_EQ(MixerDb("EffectsVolume"), AudioController::MUTED_DB) << "silenced at once";
    EXPECT_EQ(MixerDb("MusicVolume"), AudioController::MUTED_DB);
  }
  GameRun second(data, geoIp);
  ASSERT_TRUE(second.BootToMenu());
  EXPECT_EQ(MixerDb("EffectsVolume"), AudioController::MUTED_DB) << "the next start begins silent";
  EXPECT_EQ(MixerDb("MusicVolume"), AudioController::MUTED_DB);
  OptionsPanelController* panel = second.OpenOptions();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->soundToggle->isOn);
  EXPECT_FALSE(panel->musicToggle->isOn);
  EXPECT_TRUE(panel->hapticToggle->isOn);
}

// Consent withdrawn in the privacy menu stays withdrawn in the next start unless the player agreed again
// in the panel that asks: the ad service hears the same answer the player gave last.
TEST_F(OptionsRestart, AWithdrawnConsentStaysWithdrawnInTheNextStartUntilThePlayerAgreesAgain) {
  for (const bool agreesAgain : {false, true}) {
    SCOPED_TRACE(agreesAgain ? "agreed again" : "withdrawn");
    fs::remove_all(data);
    fs::create_directories(data);
    {
      GameRun first(data, geoIp);
      WriteReturningPlayer(true);
      engine::KeyValueSettings::SetInt(UserConsentManager::PlayerPrefsConsentKey, 1);
      ASSERT_TRUE(first.BootToMenu());
      ASSERT_TRUE(engine::AdMediationService::HasUserConsent());
      ASSERT_NE(first.OpenOptions(), nullptr);
      first.Tap(PRIVACY_SETTINGS);
      first.world.Frames(30);
      first.Tap(WITHDRAW);
      first.world.Frames(60 * 2);
      ASSERT_NE(first.world.scene.FindObjectOfType<RODOInfoPanelController>(), nullptr)
          << "the panel asks again";
      EXPECT_FALSE(engine::AdMediationService::HasUserConsent());
      if (agreesAgain) {
        first.Tap(AGREE);
        first.world.Frames(30);
        EXPECT_TRUE(engine::AdMediationService::HasUserConsent());
      }
    }
    GameRun second(data, geoIp);
    ASSERT_TRUE(second.BootToMenu());
    EXPECT_EQ(engine::AdMediationService::HasUserConsent(), agreesAgain);
    EXPECT_EQ(engine::KeyValueSettings::HasKey(UserConsentManager::PlayerPrefsConsentKey), agreesAgain);
  }
}

}  // namespace
