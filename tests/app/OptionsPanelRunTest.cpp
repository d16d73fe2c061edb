/*
 * Runs a game room, opens the options panel in it and taps fixed canvas points, then checks each
 * effect where it should land: the mixer, the ad service, the opened links, the record in memory
 * or the record file on disk. Each test calls Play first and then OpenOptions, because the tap
 * points fit the panel only after it has settled. A test that opens the panel twice destroys the
 * first one in between, since panels are looked up by type alone.
 */
#include <string>

#include "app/GameRoomFixture.h"
#include "core/audio/AudioController.h"
#include "core/save/Globals.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/Template.h"
#include "engine/platform/Device.h"
#include "engine/services/AdMediationService.h"
#include "services/consent/RODOPrivacyMenu.h"
#include "ui/options/OptionsPanelController.h"
#include "ui/options/UI_OptionsToggle.h"

namespace {

// Where the settled panel's elements sit, in the pointer's pixels on the 1080x1920 canvas.
constexpr engine::Vec2 MUSIC_SWITCH{790, 640};
constexpr engine::Vec2 SOUND_SWITCH{790, 780};
constexpr engine::Vec2 PRIVACY_SETTINGS{540, 1420};
constexpr engine::Vec2 RATE_BUTTON{345, 1270};
// The privacy menu's middle button.
constexpr engine::Vec2 WITHDRAW{540, 1202};

// The start value of 1 keeps a read that leaves db untouched from passing as the 0 dB expected
// while sound is on.
float MixerDb(const char* parameter) {
  float db = 1.0f;
  engine::AudioMixer::GetFloat(parameter, db);
  return db;
}

}  // namespace

class OptionsPanelRun : public GameRoomRun {
 protected:
  // Creates the panel straight from its prefab, without going through a button, and gives it 60
  // frames to settle before anything is tapped. The result is null when no panel is in the scene,
  // so callers assert on it first.
  OptionsPanelController* OpenOptions() {
    engine::Instantiate("Prefabs/UI/UI_OptionsPanel");
    world.Frames(60);
    return world.scene.FindObjectOfType<OptionsPanelController>();
  }
  // What the next start reads: the record file on disk.
  PlayerData OnDisk() const { return UserPreferences::Instance()->LoadFromFile(); }
};

TEST_F(OptionsPanelRun, SwitchesOffSilenceTheMixAtOnceAndTheRecordOnDiskKeepsThem) {
  Play("Standard:1:1");
  // Both groups must start at 0 dB, or the muted level below would not prove that the taps changed
  // anything.
  ASSERT_EQ(MixerDb("EffectsVolume"), 0.0f);
  ASSERT_EQ(MixerDb("MusicVolume"), 0.0f);
  ASSERT_NE(OpenOptions(), nullptr);

  Tap(SOUND_SWITCH);
  Tap(MUSIC_SWITCH);
  world.Frames(30);
  EXPECT_EQ(MixerDb("EffectsVolume"), AudioController::MUTED_DB);
  EXPECT_EQ(MixerDb("MusicVolume"), AudioController::MUTED_DB);
  EXPECT_FALSE(Record().sound);
  EXPECT_FALSE(Record().music);
  // Vibration is never tapped, so it shows that each tap reached only its own switch.
  EXPECT_TRUE(Record().vibration);

  // The test itself never saves, so these values reach the file only if the switches store them.
  const PlayerData stored = OnDisk();
  EXPECT_FALSE(stored.sound);
  EXPECT_FALSE(stored.music);
  EXPECT_TRUE(stored.vibration);

  // Opened again, the panel shows what is stored and changes nothing.
  world.scene.Destroy(&world.scene.FindObjectOfType<OptionsPanelController>()->Object());
  // The frame lets the destruction finish, so that the lookup in OpenOptions finds the new panel
  // and not the old one.
  world.Frames(1);
  OptionsPanelController* panel = OpenOptions();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->soundToggle->isOn);
  EXPECT_FALSE(panel->musicToggle->isOn);
  EXPECT_TRUE(panel->hapticToggle->isOn);
  // Setting the toggles from the record while opening must not switch the sound back on.
  EXPECT_EQ(MixerDb("EffectsVolume"), AudioController::MUTED_DB);
}

TEST_F(OptionsPanelRun, EachLinkButtonOpensItsOwnLinkAndOnlyALinkThatIsSet) {
  Play("Standard:1:1");
  ASSERT_NE(OpenOptions(), nullptr);
  const Globals& globals = *Globals::Instance();
  struct Case {
    const char* button;
    engine::Vec2 at;
    std::string link;
  };
  // Rate last: it hides its own button. The desktop has no store, so its store links are empty and
  // nothing opens for them.
  for (const Case& c :
       {Case{"privacy", {345, 1130}, globals.privacyPolicyLink},
        Case{"terms", {735, 1130}, globals.termsLink}, Case{"other games", {735, 1270}, globals.ourGamesLink},
        Case{"rate", RATE_BUTTON, globals.rateAppLink}}) {
    // The list of opened links grows over the whole loop, so each case compares with the count
    // just before its own tap.
    const std::size_t before = engine::Device::RecordedUrls().size();
    Tap(c.at);
    const std::vector<std::string> links = engine::Device::RecordedUrls();
    if (c.link.empty()) {
      EXPECT_EQ(links.size(), before) << c.button;
      continue;
    }
    // Stops the test before back() could be called on an empty list.
    ASSERT_EQ(links.size(), before + 1) << c.button;
    EXPECT_EQ(links.back(), c.link) << c.button;
  }
  // If both links were equal, the privacy and terms cases would pass even with their buttons
  // swapped.
  EXPECT_NE(globals.termsLink, globals.privacyPolicyLink);
}

TEST_F(OptionsPanelRun, RatingHidesTheButtonInEveryLaterOpening) {
  Play("Standard:1:1");
  ASSERT_NE(OpenOptions(), nullptr);
  Tap(RATE_BUTTON);
  EXPECT_TRUE(Record().gameRated);
  EXPECT_TRUE(OnDisk().gameRated);
  world.scene.Destroy(&world.scene.FindObjectOfType<OptionsPanelController>()->Object());
  world.Frames(1);
  OptionsPanelController* panel = OpenOptions();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->rateButton->Object().ActiveSelf());
}

TEST_F(OptionsPanelRun, ThePrivacyMenuWithdrawsConsentAndTellsTheAdService) {
  Play("Standard:1:1");
  // The record and the ad service both begin with consent given, so the two false values after the
  // tap come from the withdrawal.
  Record().RODOAccepted = true;
  engine::AdMediationService::SetHasUserConsent(true);
  ASSERT_NE(OpenOptions(), nullptr);

  Tap(PRIVACY_SETTINGS);
  world.Frames(2);
  ASSERT_NE(world.scene.FindObjectOfType<RODOPrivacyMenu>(), nullptr)
      << "the privacy menu opens over the panel";
  Tap(WITHDRAW);
  world.Frames(5);
  EXPECT_FALSE(Record().RODOAccepted);
  EXPECT_FALSE(engine::AdMediationService::HasUserConsent());

  EXPECT_FALSE(OnDisk().RODOAccepted) << "the withdrawal was saved";
}

TEST_F(OptionsPanelRun, BackKeyThenCloseButtonInQuickSuccessionCloseThePanelOnce) {
  Play("Standard:1:1");
  ASSERT_NE(OpenOptions(), nullptr);
  engine::Input::QueueBack();
  // One frame takes in the back key; the tap then follows while the panel may still be closing,
  // and the later 40 frames leave time for the close to end.
  world.Frames(1);
  Tap({930, 410});  // the close button
  world.Frames(40);
  EXPECT_EQ(world.scene.FindObjectOfType<OptionsPanelController>(), nullptr);
}
