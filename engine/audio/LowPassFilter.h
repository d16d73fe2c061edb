#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A second-order low-pass (the usual cookbook biquad) over interleaved samples, one state per channel.
class LowPassFilter {
 public:
  static constexpr int MAX_CHANNELS = 8;

  LowPassFilter(float sampleRate = 44100.0f, float cutoffHz = 5000.0f, float q = 1.0f);

  void Configure(float sampleRate, float cutoffHz, float q);
  float Cutoff() const { return cutoff_; }
  void Reset();

  float Process(float sample, int channel);
  void Process(float* interleaved, int frames, int channels);
  void Process(std::int16_t* interleaved, int frames, int channels);

 private:
  float sampleRate_, cutoff_, q_;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  struct State {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  };
  std::array<State, MAX_CHANNELS> state_{};
};

}  // namespace engine
