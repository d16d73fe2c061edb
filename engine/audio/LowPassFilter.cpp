/*
 * Filters audio samples with a recursive second-order low-pass. Configure turns rate, cutoff and Q
 * into coefficients, and Process applies them with the last two inputs and outputs of each
 * channel. Configure leaves that history alone, so settings can change in mid-stream; Reset clears
 * it for an unrelated signal.
 */
#include "engine/audio/LowPassFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

LowPassFilter::LowPassFilter(float sampleRate, float cutoffHz, float q) {
  Configure(sampleRate, cutoffHz, q);
}

void LowPassFilter::Configure(float sampleRate, float cutoffHz, float q) {
  sampleRate_ = sampleRate > 0.0f ? sampleRate : 44100.0f;
  // Keep the cutoff below Nyquist and the Q positive so the filter stays stable.
  cutoff_ = std::clamp(cutoffHz, 10.0f, sampleRate_ * 0.49f);
  q_ = std::max(0.1f, q);
  const float w0 = 2.0f * 3.14159265358979f * cutoff_ / sampleRate_;
  const float cs = std::cos(w0), alpha = std::sin(w0) / (2.0f * q_);
  const float a0 = 1.0f + alpha;
  // Dividing by a0 here spares Process a division. At 44100 Hz, cutoff 11025 and Q 1, cs is 0 and
  // alpha 0.5, so b0 is 1/3, b1 2/3, a1 0 and a2 1/3; a constant input then settles at its own
  // level.
  b0_ = (1.0f - cs) * 0.5f / a0;
  b1_ = (1.0f - cs) / a0;
  b2_ = b0_;
  a1_ = -2.0f * cs / a0;
  a2_ = (1.0f - alpha) / a0;
}

void LowPassFilter::Reset() {
  state_ = {};
}

float LowPassFilter::Process(float x, int channel) {
  // Channels past the last one share its history.
  State& s = state_[static_cast<std::size_t>(std::clamp(channel, 0, MAX_CHANNELS - 1))];
  const float y = b0_ * x + b1_ * s.x1 + b2_ * s.x2 - a1_ * s.y1 - a2_ * s.y2;
  s.x2 = s.x1;
  s.x1 = x;
  s.y2 = s.y1;
  s.y1 = y;
  return y;
}

void LowPassFilter::Process(float* samples, int frames, int channels) {
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) samples[f * channels + c] = Process(samples[f * channels + c], c);
}

void LowPassFilter::Process(std::int16_t* samples, int frames, int channels) {
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) {
      std::int16_t& s = samples[f * channels + c];
      const float y = Process(static_cast<float>(s), c);
      // Resonance can push the result past 16 bits, so it is clamped before the cast; the history
      // keeps the unclamped value.
      s = static_cast<std::int16_t>(std::clamp(y, -32768.0f, 32767.0f));
    }
}

}  // namespace engine
