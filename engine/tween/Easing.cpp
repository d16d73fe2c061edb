/*
 * Computes easing curves as stateless functions of a fraction t, and picks one by number through a
 * table in Evaluate. In general an In curve starts slowly, an Out curve ends slowly, and an InOut
 * curve joins two half-size pieces that meet at 0.5. Most functions do not clamp t, so callers are
 * expected to keep it within 0..1.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Math.h"

namespace engine::Easing {
namespace {
// Length of one swing as a fraction of the whole run.
constexpr float ELASTIC_PERIOD = 0.3f;
}

float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  // Equals 1 - (1 - t)², so t = 0.5 gives 0.75.
  return -t * (t - 2.0f);
}
float InOutQuad(float t) {
  return t < 0.5f ? 2.0f * t * t : -2.0f * t * t + 4.0f * t - 1.0f;
}
float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  float u = t - 1.0f;
  return u * u * u + 1.0f;
}
float InOutCubic(float t) {
  if (t < 0.5f) return 4.0f * t * t * t;
  // Over the second half u runs from -1 to 0, so the piece climbs from 0.5 to 1; t = 0.75 gives u
  // = -0.5 and 0.9375.
  float u = 2.0f * t - 2.0f;
  return 0.5f * u * u * u + 1.0f;
}
float InQuart(float t) {
  return t * t * t * t;
}
float OutQuart(float t) {
  float u = t - 1.0f;
  // An even power loses the sign of u, so it is subtracted here where the odd powers are added.
  return 1.0f - u * u * u * u;
}
float InOutQuart(float t) {
  if (t < 0.5f) return 8.0f * t * t * t * t;
  // Here u runs from -0.5 to 0, hence the factor 8: at t = 0.5, 8 × 0.0625 is 0.5 and the halves
  // meet.
  float u = t - 1.0f;
  return 1.0f - 8.0f * u * u * u * u;
}
float InQuint(float t) {
  return t * t * t * t * t;
}
float OutQuint(float t) {
  float u = t - 1.0f;
  return u * u * u * u * u + 1.0f;
}
float InOutQuint(float t) {
  if (t < 0.5f) return 16.0f * t * t * t * t * t;
  float u = 2.0f * t - 2.0f;
  return 0.5f * u * u * u * u * u + 1.0f;
}
float InSine(float t) {
  return 1.0f - std::cos(t * PI / 2.0f);
}
float OutSine(float t) {
  return std::sin(t * PI / 2.0f);
}
float InOutSine(float t) {
  return 0.5f * (1.0f - std::cos(PI * t));
}
float InExpo(float t) {
  // The power alone gives 2^-10, about 0.001, at t = 0, so the exact start needs its own case.
  // OutExpo does the same for its end.
  return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float OutExpo(float t) {
  return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
  return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}
float InCirc(float t) {
  // The max keeps a t slightly above 1 from putting a negative number under the root, which would
  // give NaN.
  return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float OutCirc(float t) {
  float u = t - 1.0f;
  return std::sqrt(std::max(0.0f, 1.0f - u * u));
}
float InOutCirc(float t) {
  if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
  float u = 2.0f * t - 2.0f;
  return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
}
float Linear(float t) {
  return t;
}
float Spring(float t) {
  // Beyond 1 the base of the fractional power below would be negative and the result NaN.
  t = std::clamp(t, 0.0f, 1.0f);
  return (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
         (1.0f + 1.2f * (1.0f - t));
}
// Four parabolas of the same steepness. As 7.5625 is 2.75², the first reaches 1 at t = 1/2.75; the
// others are shifted to their own lowest points, at 0.75, 0.9375 and 0.984375. For t = 0.5 the
// second applies: 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  if (t < 1.0f / 2.75f) return n * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return n * t * t + 0.984375f;
}
float InBounce(float t) {
  // OutBounce turned around in both time and value: t = 0.5 gives 1 - 0.765625 = 0.234375.
  return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
  return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
}
float InBack(float t) {
  constexpr float s = BACK_OVERSHOOT;
  // Negative while t is below s / (s + 1), about 0.63, which is the pull back before the move; t =
  // 0.5 gives about -0.088.
  return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t) {
  constexpr float s = BACK_OVERSHOOT;
  float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t) {
  // The larger overshoot makes up for each half being drawn at half height.
  constexpr float s = BACK_OVERSHOOT * 1.525f;
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
  u -= 2.0f;
  return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}
float InElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // The shift s is a quarter period, which puts the sine at -1 when u = 0, so the curve arrives at
  // exactly 1. The early returns are needed because the fading wave is not quite 0 at the far end.
  constexpr float p = ELASTIC_PERIOD, s = p / 4.0f;
  float u = t - 1.0f;
  return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * PI / p);
}
float OutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float p = ELASTIC_PERIOD, s = p / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * PI / p) + 1.0f;
}
float InOutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float p = ELASTIC_PERIOD * 1.5f, s = p / 4.0f;
  // From -1 to 1, with the swing growing before 0 and fading after it; both branches give 0.5 at u
  // = 0.
  float u = 2.0f * t - 1.0f;
  if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * PI / p);
  return 0.5f * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * 2.0f * PI / p) + 1.0f;
}
float Punch(float t) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  constexpr float p = ELASTIC_PERIOD;
  // No quarter-period shift here, so the wave starts at 0. At t = 0.075 the sine is 1 and the
  // result is 2^-0.75, about 0.59.
  return std::pow(2.0f, -10.0f * t) * std::sin(t * 2.0f * PI / p);
}

float Evaluate(EaseType ease, float t) {
  using F = float (*)(float);
  // Indexed by the enum's number, so the order must match EaseType exactly. Raising the count
  // without adding a function would leave a null pointer at the end.
  static constexpr F TABLE[EASE_TYPE_COUNT] = {
      InQuad,    OutQuad,    InOutQuad,  InCubic,      OutCubic,    InOutCubic, InQuart,
      OutQuart,  InOutQuart, InQuint,    OutQuint,     InOutQuint,  InSine,     OutSine,
      InOutSine, InExpo,     OutExpo,    InOutExpo,    InCirc,      OutCirc,    InOutCirc,
      Linear,    Spring,     InBounce,   OutBounce,    InOutBounce, InBack,     OutBack,
      InOutBack, InElastic,  OutElastic, InOutElastic, Punch};
  int n = static_cast<int>(ease);
  if (n < 0 || n >= EASE_TYPE_COUNT) n = static_cast<int>(EaseType::OutExpo);
  return TABLE[n](t);
}

EaseType FromNumber(int number) {
  if (number < 0 || number >= EASE_TYPE_COUNT) return EaseType::OutExpo;
  return static_cast<EaseType>(number);
}

}  // namespace engine::Easing
