/*
 * Checks music, one-shot sounds, impact sounds and vibration through the state they leave in the
 * mixer, the audio device and the haptics counters. Each test builds its objects by hand in an
 * empty scene, and the hub takes its mute options from the shared preferences record that the
 * tests write to. Time moves only through Frames, at 1/60 s each, so playlist steps, one-shot
 * lifetimes and cooldowns are all counted in frames. A music clip's end is brought about by
 * stopping its source, after which the playlist needs a frame to notice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "CoreSceneFixture.h"
#include "core/audio/AudioController.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/audio/HitAudioReciever.h"
#include "core/audio/HitAudioSender.h"
#include "core/audio/PlaySound.h"
#include "core/audio/VibrationController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Haptics.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::AudioMixer;

// The sample count follows the opened device's rate, so a clip lasts the time asked for; without a
// device 44100 is used, where 0.5 s makes 22050 samples.
std::shared_ptr<engine::AudioClip> Tone(const char* name, float seconds) {
  const int rate = engine::AudioDevice::Open() ? engine::AudioDevice::Frequency() : 44100;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
  // The peak of 6000 stays well inside the 16-bit limit of 32767, so the cast cannot overflow.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(6000 * std::sin(2.0 * 3.14159265 * 330.0 * i / rate));
  return engine::AudioClip::FromSamples(name, samples);
}

// Starts from 1.0, a value no test expects, so a lookup that leaves it untouched cannot pass for 0
// dB or -80 dB.
float Parameter(const char* name) {
  float db = 1.0f;
  EXPECT_TRUE(AudioMixer::GetFloat(name, db)) << name;
  return db;
}

class AudioHub : public coretest::CoreSceneFixture {
 protected:
  AudioHub() {
    prefs = UserPreferences::Instance();
    prefs->initialized = true;  // the record below stands; no file is read over it
  }

  // A hub as the boot scene holds it: the music source with its filter, and a button sound.
  AudioController* MakeHub(const char* name = "Audio") {
    // Each call also overwrites the fixture's music pointer, so after a second hub it refers to
    // that hub's source.
    engine::GameObject* root = GetScene().CreateObject(name);
    auto* hub = root->AddComponent<AudioController>();
    engine::GameObject* musicObject = GetScene().CreateObject("Music", root);
    music = musicObject->AddComponent<engine::AudioSource>();
    music->outputGroup = AudioMixer::MUSIC;
    hub->backgroundMusic = music;
    hub->lowPassFilter = musicObject->AddComponent<engine::AudioLowPassFilter>();
    // Off at the start, so a low pass found enabled later is the hub's doing.
    hub->lowPassFilter->SetEnabled(false);
    return hub;
  }

  UserPreferences* prefs = nullptr;
  engine::AudioSource* music = nullptr;
};

TEST_F(AudioHub, PlayerOptionsSetTheOptionVolumesFromTheFirstFrame) {
  // The two options differ, so a hub that mixed them up would fail. No setter is called before the
  // checks: the hub has to apply the record by itself within its first frame.
  prefs->playerData.sound = true;
  prefs->playerData.music = false;
  AudioController* hub = MakeHub();
  Frames(1);
  EXPECT_EQ(Parameter("MusicVolume"), -80.0f);
  EXPECT_EQ(Parameter("EffectsVolume"), 0.0f);
  EXPECT_TRUE(hub->IsMusicMuted());
  EXPECT_FALSE(hub->IsMasterMuted());

  // Together with the sound-on, music-off case above, these make up all four combinations. The hub
  // is told to read the record again after each change.
  const struct { bool sound, music; } cases[] = {{true, true}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    prefs->playerData.sound = c.sound;
    prefs->playerData.music = c.music;
    hub->SetStartingAudioValues();
    EXPECT_EQ(Parameter("EffectsVolume"), c.sound ? 0.0f : -80.0f) << c.sound << c.music;
    EXPECT_EQ(Parameter("MusicVolume"), c.music ? 0.0f : -80.0f) << c.sound << c.music;
    EXPECT_EQ(hub->IsMasterMuted(), !c.sound);
    EXPECT_EQ(hub->IsMusicMuted(), !c.music);
  }
}

TEST_F(AudioHub, LevelMixMutesOnlyLevelEffectsAndTheFilterMuffleMusicOnlyInLevels) {
  AudioController* hub = MakeHub();
  Frames(1);
  hub->TransitionToGameSnapshoot();
  hub->MuteInGameSounds(false);
  EXPECT_TRUE(engine::AudioDevice::MusicLowPassEnabled());
  EXPECT_EQ(engine::AudioDevice::MusicLowPassCutoff(), 1610.0f);

  hub->MuteInGameSounds(true);  // the level ended
  EXPECT_EQ(Parameter("GREffectsVolume"), -80.0f);
  // Converted literally, -80 dB would be a gain of 10^(-80/20) = 0.0001. The test asks for exactly
  // 0, so the bottom of the range has to mean silence.
  EXPECT_EQ(AudioMixer::GroupGain(AudioMixer::LEVEL_EFFECTS), 0.0f);
  // Menu effects and the player's option stay as they were.
  EXPECT_EQ(AudioMixer::GroupGain(AudioMixer::EFFECTS), 1.0f);
  EXPECT_FALSE(hub->IsMasterMuted());

  hub->TransitionToMenuSnapshoot();
  // Switching the filter off is checked after a frame, while switching it on was read straight
  // after the calls.
  Frames(1);
  EXPECT_FALSE(engine::AudioDevice::MusicLowPassEnabled());
  hub->MuteInGameSounds(false);  // the next level starts
  EXPECT_EQ(Parameter("GREffectsVolume"), 0.0f);
}

TEST_F(AudioHub, ALaterHubRemovesItselfAndTheFirstIsKept) {
  AudioController* first = MakeHub("Audio");
  // Held by handle and not by pointer, because the second hub destroys itself during the next
  // frame and the handle then tests false.
  engine::ObjectRef second = MakeHub("Audio (next scene)")->Object().Handle();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioController::Instance(), first);
  EXPECT_TRUE(first->Object().IsKept());
}

TEST_F(AudioHub, PlaylistPlaysItsClipsInOrderAndWraps) {
  AudioController* hub = MakeHub();
  // Two seconds each, far longer than the few frames run here, so a clip ends only when the test
  // stops it.
  auto a = Tone("a", 2.0f), b = Tone("b", 2.0f);
  hub->musicClips = {a, b};
  hub->PlayBackgroungMusic();
  EXPECT_EQ(music->clip, a);
  EXPECT_TRUE(music->IsPlaying());
  Frames(3);
  EXPECT_EQ(music->clip, a);  // still playing

  const std::shared_ptr<engine::AudioClip> expected[] = {b, a, b};
  for (const auto& clip : expected) {
    music->Stop();  // the clip has ended
    Frames(1);
    EXPECT_EQ(music->clip, clip);
    EXPECT_TRUE(music->IsPlaying());
  }
  // The clips ran a, b, a, b, so the index stands at 1: it names the clip now playing, not the one
  // to come.
  EXPECT_EQ(hub->currentMusicClipIndex, 1);
}

// PlayBossMusic(false) has two outcomes, and both are covered. While the playlist's own clip is in
// the source it only lowers the volume; once the boss clip has taken the source it also puts the
// interrupted clip back and plays it.
TEST_F(AudioHub, BossMusicHoldsThePlaylistUntilALevelWithoutABossResumesItsClipFromTheStart) {
  AudioController* hub = MakeHub();
  auto a = Tone("a", 2.0f), b = Tone("b", 2.0f), boss = Tone("boss", 2.0f);
  hub->musicClips = {a, b};
  hub->bossMusic = boss;
  hub->PlayBackgroungMusic();
  // Moves the playlist on to b, so that resuming the interrupted clip can be told from starting
  // the list over at a.
  music->Stop();
  Frames(1);
  ASSERT_EQ(music->clip, b);

  // A level without a boss, reached from the menu, only lowers the music: the same playlist goes on.
  const engine::RoutineHandle playlist = hub->playlistRoutine;
  hub->PlayBossMusic(false);
  EXPECT_FLOAT_EQ(music->volume, 0.37f);
  EXPECT_EQ(music->clip, b);
  EXPECT_EQ(hub->playlistRoutine, playlist);

  // The boss banner.
  hub->StopBackgroungMusic();
  EXPECT_FALSE(music->IsPlaying());
  hub->PlayBossMusic(true);
  EXPECT_FLOAT_EQ(music->volume, 1.0f);
  EXPECT_EQ(music->clip, boss);
  EXPECT_TRUE(music->IsPlaying());

  // Back in the menu the held handle keeps the playlist from starting again.
  music->Stop();
  hub->PlayBackgroungMusic();
  Frames(2);
  EXPECT_EQ(music->clip, boss);
  EXPECT_FALSE(music->IsPlaying());

  // The source still holds the boss clip, so this time the call restores b as well as the lower
  // volume.
  hub->PlayBossMusic(false);
  EXPECT_FLOAT_EQ(music->volume, 0.37f);
  EXPECT_EQ(music->clip, b);
  EXPECT_TRUE(music->IsPlaying());
  music->Stop();
  Frames(1);
  EXPECT_EQ(music->clip, a);  // one playlist, going on from there
}

TEST_F(AudioHub, OneShotOutlivesItsStarterAndTheSceneAndLeavesTheStarterAlone) {
  engine::GameObject* crate = GetScene().CreateObject("Crate");
  // The speaker hangs under the crate, so destroying the crate below takes the original source
  // with it.
  engine::GameObject* speaker = GetScene().CreateObject("Speaker", crate);
  auto* source = speaker->AddComponent<engine::AudioSource>();
  source->clip = Tone("crash", 1.0f);
  source->volume = 0.5f;
  source->outputGroup = AudioMixer::LEVEL_EFFECTS;

  AudioIndividualPlayer* player = AudioIndividualPlayer::CreateIndividualPlayer(source);
  ASSERT_NE(player, nullptr);
  // The player removes itself when its clip is over, so its life is watched through a handle; the
  // raw pointer is used only while the handle still holds.
  const engine::ObjectRef playerObject = player->Object().Handle();
  EXPECT_EQ(player->Object().Name(), "IndividualAudioSource_crash");
  EXPECT_TRUE(player->Object().IsKept());
  const engine::AudioSource* own = player->itsAudioSource.Get();
  ASSERT_NE(own, nullptr);
  // The player has a source of its own with the clip, volume and group copied over, so it needs
  // nothing from the starter once it is playing.
  EXPECT_NE(own, source);
  EXPECT_EQ(own->clip, source->clip);
  EXPECT_FLOAT_EQ(own->volume, 0.5f);
  EXPECT_EQ(own->outputGroup, AudioMixer::LEVEL_EFFECTS);
  EXPECT_TRUE(own->IsPlaying());
  // The starter stays where it was and is not played itself.
  EXPECT_EQ(speaker->Parent(), crate);
  EXPECT_FALSE(source->IsPlaying());

  GetScene().Destroy(crate);
  Frames(1);
  // This loader reports success without building anything, so the scene change can run with no
  // scene data.
  engine::SceneManager::SetLoader([](engine::Scene&, const std::string&) { return true; });
  engine::SceneManager::LoadSceneNow(GetScene(), "GameRoom");
  ASSERT_TRUE(playerObject);
  EXPECT_TRUE(player->itsAudioSource->IsPlaying());

  Frames(55);  // 0.93 s in all
  EXPECT_TRUE(playerObject);
  // With the frame before the scene change this makes 62 frames, or 1.03 s, just past the end of
  // the 1.0 s clip.
  Frames(6);
  EXPECT_FALSE(playerObject);
}

TEST_F(AudioHub, OneShotNeedsASourceWithAClip) {
  EXPECT_EQ(AudioIndividualPlayer::CreateIndividualPlayer(nullptr), nullptr);
  auto* silent = GetScene().CreateObject("Silent")->AddComponent<engine::AudioSource>();
  EXPECT_EQ(AudioIndividualPlayer::CreateIndividualPlayer(silent), nullptr);
  EXPECT_TRUE(log.Mentions("one-shot sound on \"Silent\" has no clip"));
  // Neither refusal leaves a half-made player object behind.
  EXPECT_EQ(GetScene().CountObjectsOfType<AudioIndividualPlayer>(), 0u);
}

TEST_F(AudioHub, PlaySoundHandsItsSourceToTheOneShotPlayerWhenEnabled) {
  // Creation is deferred so that the source and playOnEnable are in place before FinishCreation
  // enables the object; the sound has to start from that alone, without a call to Play.
  engine::GameObject* balloon = GetScene().CreateObjectDeferred("Balloon");
  auto* source = GetScene().CreateObject("Pop", balloon)->AddComponent<engine::AudioSource>();
  source->clip = Tone("pop", 0.5f);
  auto* play = balloon->AddComponent<PlaySound>();
  play->audioSource = source;
  play->playOnEnable = true;
  GetScene().FinishCreation(balloon);
  EXPECT_EQ(GetScene().CountObjectsOfType<AudioIndividualPlayer>(), 1u);

  // Without a source Play does nothing, so the count stays at the one player the balloon made.
  auto* unwired = GetScene().CreateObject("Unwired")->AddComponent<PlaySound>();
  unwired->Play();
  EXPECT_EQ(GetScene().CountObjectsOfType<AudioIndividualPlayer>(), 1u);
}

TEST_F(AudioHub, ImpactsWithinTheCooldownPlayOneSound) {
  engine::GameObject* level = GetScene().CreateObject("Impacts");
  auto* source = level->AddComponent<engine::AudioSource>();
  auto* reciever = level->AddComponent<HitAudioReciever>();
  const auto thud = Tone("thud", 0.3f);
  // With a single clip in the pool, whichever one is picked is known.
  reciever->audioPool = {thud};
  reciever->playDelay = 0.5f;
  Frames(1);

  reciever->TryToPlaySound();
  EXPECT_EQ(source->clip, thud);
  EXPECT_TRUE(source->IsPlaying());
  // Stopping and clearing the source makes the next sound visible: the clip is set again only if
  // the receiver really plays.
  source->Stop();
  source->clip = nullptr;
  Frames(6);  // 0.1 s later
  reciever->TryToPlaySound();
  EXPECT_EQ(source->clip, nullptr);
  // 31 frames, 0.52 s, have now passed since the sound that played, but only 25, 0.42 s, since the
  // refused attempt. The sound plays, so a refused attempt does not restart the 0.5 s cooldown.
  Frames(25);
  reciever->TryToPlaySound();
  EXPECT_EQ(source->clip, thud);
}

TEST_F(AudioHub, OnlyContactsFasterThanTheThresholdWithListedLayersMakeNoise) {
  auto* sender = GetScene().CreateObject("Box")->AddComponent<HitAudioSender>();
  sender->layerIDs = {0, 9};
  // The threshold itself is silent: 6.0 makes no noise and 6.01 does. Speed alone is not enough
  // either, since 20 on the unlisted layer 8 stays quiet.
  const struct {
    float speed;
    int layer;
    bool noise;
  } cases[] = {{6.0f, 0, false}, {6.01f, 0, true}, {20.0f, 9, true}, {20.0f, 8, false}, {0.0f, 9, false}};
  for (const auto& c : cases)
    EXPECT_EQ(sender->MakesNoise(c.speed, c.layer), c.noise) << c.speed << " " << c.layer;
}

TEST_F(AudioHub, HapticsFollowThePlayersVibrationSwitch) {
  prefs->playerData.vibration = false;
  // Every haptic type is tried, and Vibrate after them, so a path that skips the switch would show
  // in the total.
  for (int type = 0; type < engine::Haptics::TYPE_COUNT; ++type)
    VibrationController::Haptic(static_cast<engine::HapticType>(type));
  VibrationController::Vibrate();
  EXPECT_EQ(engine::Haptics::Total(), 0);

  prefs->playerData.vibration = true;
  VibrationController::Haptic(engine::HapticType::MediumImpact);
  VibrationController::Haptic(engine::HapticType::Failure);
  EXPECT_EQ(engine::Haptics::Count(engine::HapticType::MediumImpact), 1);
  EXPECT_EQ(engine::Haptics::Count(engine::HapticType::Failure), 1);
  // Exactly the two new requests are counted, so nothing asked for while the switch was off is
  // delivered later.
  EXPECT_EQ(engine::Haptics::Total(), 2);
}

}  // namespace
