/*
 * Checks the audio code from its arithmetic up to playing sources: decibels and group gains, the
 * low-pass filter on generated tones, sources on mixer channels, and haptic pulses. The filter is
 * judged by the loudness it leaves, the sources by their own state and by how many SDL_mixer
 * channels are busy. Tests that provoke an error hold a LogCapture, which keeps the console quiet
 * and collects the messages for them to count.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/platform/Log.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

std::vector<float> Sine(float hz, float rate, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) out[i] = std::sin(2.0f * PI * hz * i / rate);
  return out;
}

// RMS of the second half, after the filter has settled.
float SettledRms(const std::vector<float>& s) {
  double sum = 0.0;
  // The divisor is the length of the same half, so an odd count of samples is averaged correctly
  // too.
  for (std::size_t i = s.size() / 2; i < s.size(); ++i) sum += s[i] * s[i];
  return static_cast<float>(std::sqrt(sum / (s.size() - s.size() / 2)));
}

struct LogCapture {
  std::vector<std::string> errors;
  LogCapture() {
    Log::SetQuiet(true);
    // The sink keeps the address of this object, so it has to stay where it is until the
    // destructor takes the sink away.
    Log::SetSink(
        [](LogLevel level, std::string_view line, void* self) {
          if (level == LogLevel::Error) static_cast<LogCapture*>(self)->errors.emplace_back(line);
        },
        this);
  }
  ~LogCapture() {
    Log::SetSink(nullptr, nullptr);
    Log::SetQuiet(false);
  }
};

struct AudioTest : enginetest::SceneFixture, ::testing::Test {
  std::shared_ptr<AudioClip> Tone(float seconds) {
    // The samples are made at the device's own rate, since FromSamples is given none; 44100 stands
    // in when the device does not open. Otherwise the clip's length would not match the seconds
    // asked for.
    const int rate = AudioDevice::Open() ? AudioDevice::Frequency() : 44100;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<std::int16_t>(8000 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate));
    return AudioClip::FromSamples("tone", samples);
  }
};

}  // namespace

// Gain is 10 to the power db / 20, so -20 gives 0.1. At -80 and below it is taken as silence, not
// as the 0.0001 the formula gives, and NaN is silence as well.
TEST(AudioMixerTest, DecibelsBecomeGain) {
  const struct {
    float db, gain;
  } cases[] = {{0.0f, 1.0f},    {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f},
               {6.0206f, 2.0f}, {-80.0f, 0.0f},   {-120.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DecibelToGain(c.db), c.gain, 1e-4f) << c.db;
  EXPECT_EQ(AudioMixer::DecibelToGain(std::nanf("")), 0.0f);
}

TEST(AudioMixerTest, ParametersSetTheirGroupsAndGainMultipliesDownTheTree) {
  LogCapture log;
  EXPECT_TRUE(AudioMixer::SetFloat("EffectsVolume", -6.0206f));
  EXPECT_TRUE(AudioMixer::SetFloat("GREffectsVolume", -6.0206f));
  EXPECT_NEAR(AudioMixer::GroupGain(AudioMixer::EFFECTS), 0.5f, 1e-4f);
  // LEVEL_EFFECTS lies below EFFECTS, so its own half is multiplied by the parent's half: 0.5 *
  // 0.5 = 0.25. MUSIC is on another branch and keeps 1.
  EXPECT_NEAR(AudioMixer::GroupGain(AudioMixer::LEVEL_EFFECTS), 0.25f, 1e-4f);
  EXPECT_NEAR(AudioMixer::GroupGain(AudioMixer::MUSIC), 1.0f, 1e-6f);
  EXPECT_TRUE(AudioMixer::SetFloat("MusicVolume", AudioMixer::SILENT_DB));
  EXPECT_EQ(AudioMixer::GroupGain(AudioMixer::MUSIC), 0.0f);
  float db = 0.0f;
  EXPECT_TRUE(AudioMixer::GetFloat("MusicVolume", db));
  EXPECT_EQ(db, -80.0f);
  // A parameter the mixer does not know is refused, and leaves exactly one error in the log.
  EXPECT_FALSE(AudioMixer::SetFloat("MasterVolume", 0.0f));
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(LowPassFilterTest, AttenuatesAHighToneAndPassesALowOne) {
  constexpr float RATE = 44100.0f;
  for (float cutoff : {1610.0f, 5000.0f}) {
    SCOPED_TRACE(cutoff);
    LowPassFilter filter(RATE, cutoff, 0.7071f);
    auto low = Sine(cutoff / 8.0f, RATE, 8820);
    filter.Process(low.data(), static_cast<int>(low.size()), 1);
    // Clears what the low tone left in the filter, so the high tone starts from rest.
    filter.Reset();
    // The tone must stay below half the sample rate or it would fold back to a lower one. For 5000
    // Hz, eight times the cutoff is 40000, above 22050, so 19845 is used; for 1610 it is 12880.
    auto high = Sine(cutoff * 8.0f > RATE / 2 ? RATE * 0.45f : cutoff * 8.0f, RATE, 8820);
    filter.Process(high.data(), static_cast<int>(high.size()), 1);
    // The RMS of a full sine of amplitude 1, so the ratios below are the share of the tone that
    // gets through.
    const float pure = 1.0f / std::sqrt(2.0f);
    EXPECT_GT(SettledRms(low) / pure, 0.95f);
    EXPECT_LT(SettledRms(high) / pure, 0.05f);
  }
}

TEST(LowPassFilterTest, ChannelsKeepTheirOwnStateAndSixteenBitSamplesClamp) {
  LowPassFilter filter(44100.0f, 1000.0f, 0.7071f);
  std::vector<std::int16_t> stereo;
  for (int i = 0; i < 4410; ++i) {
    stereo.push_back(32767);  // a constant passes a low-pass unchanged
    stereo.push_back(static_cast<std::int16_t>(i % 2 ? 20000 : -20000));  // Nyquist does not
  }
  filter.Process(stereo.data(), 4410, 2);
  // Samples are interleaved, so the last but one is the left channel and the last is the right.
  // State shared between the two would mix the constant and the alternating signal.
  EXPECT_GE(stereo[stereo.size() - 2], 32700);
  EXPECT_LT(std::abs(stereo.back()), 200);
}

TEST_F(AudioTest, SourcesPlayStopAndReportPlaying) {
  auto clip = Tone(2.0f);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 2.0f, 0.01f);
  GameObject* o = scene.CreateObject("speaker");
  auto* source = o->AddComponent<AudioSource>();
  source->clip = clip;
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  // Music takes the reserved channel: a second music source takes it over.
  source->outputGroup = AudioMixer::MUSIC;
  source->Play();
  auto* other = scene.CreateObject("other")->AddComponent<AudioSource>();
  other->clip = clip;
  other->outputGroup = AudioMixer::MUSIC;
  other->Play();
  EXPECT_TRUE(other->IsPlaying());
  EXPECT_FALSE(source->IsPlaying());
  // Switching an object off stops its source; no call to Stop is needed.
  o->SetActive(false);
  other->Object().SetActive(false);
  EXPECT_FALSE(other->IsPlaying());
}

TEST_F(AudioTest, DelayedPlayRunsOnRealTime) {
  auto* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
  source->clip = Tone(1.0f);
  Time::SetTimeScale(0.0f);
  source->PlayDelayed(0.1f);
  EXPECT_TRUE(source->IsPlaying());  // counts as playing while it waits
  Frames(5);
  // Five frames are 0.083 s, short of the 0.1 s delay, so no mixer channel is busy although
  // IsPlaying is already true. The -1 asks for the count over all channels.
  EXPECT_EQ(Mix_Playing(-1), 0);
  Frames(2);  // 0.117 s of real time, no scaled time at all
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsLoggedAndSilent) {
  LogCapture log;
  auto clip = AudioClip::Load("Sounds/NoSuchClip");
  EXPECT_EQ(clip, nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "audio clip \"Sounds/NoSuchClip\" not found");
  auto* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
  source->clip = clip;
  // Playing without a clip does nothing, both here and for a one-shot.
  source->Play();
  source->PlayOneShot(clip);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SourceGainFollowsTheMixer) {
  auto* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
  source->volume = 0.5f;
  source->outputGroup = AudioMixer::LEVEL_EFFECTS;
  // The source's volume times its group's gain, which is 1 until a parameter is set.
  EXPECT_NEAR(source->EffectiveGain(), 0.5f, 1e-5f);
  // The source is not touched again: its gain is worked out from the mixer when asked for, so a
  // group that goes silent takes it along.
  AudioMixer::SetFloat("GREffectsVolume", -80.0f);
  EXPECT_EQ(source->EffectiveGain(), 0.0f);
}

TEST(HapticsTest, PulsesAreCountedByType) {
  LogCapture log;
  Haptics::Pulse(HapticType::MediumImpact);
  // The number 5 is the same type as MediumImpact, so that count reaches 2. The 8 further down is
  // not a valid type: it logs an error and is left out of the total.
  Haptics::Pulse(5);
  Haptics::Pulse(HapticType::Failure);
  Haptics::Pulse(8);
  EXPECT_EQ(Haptics::Count(HapticType::MediumImpact), 2);
  EXPECT_EQ(Haptics::Count(HapticType::Failure), 1);
  EXPECT_EQ(Haptics::Total(), 3);
  EXPECT_EQ(log.errors.size(), 1u);
}
