/*
 * Turns a progress p from 0 to 1 into an eased progress along the curve that an int selects. Ease
 * works out the simpler curves in place and leaves the back and bounce families to small helpers.
 * The in-out curves, sine's aside, switch formula at p = 0.5, where both halves give 0.5. p is not
 * clamped, so callers must keep it in range.
 */
#include "ui/widgets/EaseFunctions.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI / 2.0f;
// Three and a quarter turns: the sine is 1 at the end, so ElasticEaseIn reaches 1 at p = 1.
constexpr float ELASTIC = 13.0f * HALF_PI;

float BackIn(float f) {
  // Dips below zero before it rises: at f = 0.5 it gives 0.125 - 0.5 = -0.375.
  return f * f * f - f * std::sin(f * PI);
}

float BounceOut(float p) {
  // Four parabolas that meet at 1, which makes the bounces. At p = 4/11 this one gives 121 *
  // (16/121) / 16 = 1, where the next takes over.
  if (p < 4.0f / 11.0f) return 121.0f * p * p / 16.0f;
  if (p < 8.0f / 11.0f) return 363.0f / 40.0f * p * p - 99.0f / 10.0f * p + 17.0f / 5.0f;
  if (p < 9.0f / 10.0f) return 4356.0f / 361.0f * p * p - 35442.0f / 1805.0f * p + 16061.0f / 1805.0f;
  return 54.0f / 5.0f * p * p - 513.0f / 25.0f * p + 268.0f / 25.0f;
}
float BounceIn(float p) {
  // The out curve reversed in both time and value, so BounceIn(0) is 1 - BounceOut(1) = 0.
  return 1.0f - BounceOut(1.0f - p);
}

float InOut(float p, float (*in)(float), float (*out)(float)) {
  // Each half runs a whole curve at double speed and half height: p = 0.25 gives in(0.5) / 2, and
  // p = 0.75 gives out(0.5) / 2 + 0.5.
  return p < 0.5f ? in(2.0f * p) / 2.0f : out(2.0f * p - 1.0f) / 2.0f + 0.5f;
}

float Quartic(float p) {
  const float f = p - 1.0f;
  // The last factor is -f, so this is 1 - f^4; p = 0.5 gives 1 - 0.0625 = 0.9375.
  return f * f * f * (1.0f - p) + 1.0f;
}
}  // namespace

float Ease(int function, float p) {
  using E = EaseFunction;
  switch (static_cast<E>(function)) {
    case E::Linear:
      return p;
    case E::QuadraticEaseIn:
      return p * p;
    case E::QuadraticEaseOut:
      return -(p * (p - 2.0f));
    case E::QuadraticEaseInOut:
      return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f;
    case E::CubicEaseIn:
      return p * p * p;
    case E::CubicEaseOut: {
      const float f = p - 1.0f;
      return f * f * f + 1.0f;
    }
    case E::CubicEaseInOut: {
      if (p < 0.5f) return 4.0f * p * p * p;
      const float f = 2.0f * p - 2.0f;
      return 0.5f * f * f * f + 1.0f;
    }
    case E::QuarticEaseIn:
      return p * p * p * p;
    case E::QuarticEaseOut:
      return Quartic(p);
    case E::QuarticEaseInOut: {
      if (p < 0.5f) return 8.0f * p * p * p * p;
      const float f = p - 1.0f;
      return -8.0f * f * f * f * f + 1.0f;
    }
    case E::QuinticEaseIn:
      return p * p * p * p * p;
    case E::QuinticEaseOut: {
      const float f = p - 1.0f;
      return f * f * f * f * f + 1.0f;
    }
    case E::QuinticEaseInOut: {
      if (p < 0.5f) return 16.0f * p * p * p * p * p;
      const float f = 2.0f * p - 2.0f;
      return 0.5f * f * f * f * f * f + 1.0f;
    }
    case E::SineEaseIn:
      return std::sin((p - 1.0f) * HALF_PI) + 1.0f;
    case E::SineEaseOut:
      return std::sin(p * HALF_PI);
    case E::SineEaseInOut:
      return 0.5f * (1.0f - std::cos(p * PI));
    case E::CircularEaseIn:
      // Above p = 1 the root's argument turns negative and the result is NaN.
      return 1.0f - std::sqrt(1.0f - p * p);
    case E::CircularEaseOut:
      return std::sqrt((2.0f - p) * p);
    case E::CircularEaseInOut:
      if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * p * p));
      return 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
    case E::ExponentialEaseIn:
      // The power is about 0.001 at p = 0, not 0, so the exact start is returned as it is.
      return p == 0.0f ? p : std::pow(2.0f, 10.0f * (p - 1.0f));
    case E::ExponentialEaseOut:
      // The same holds at the end, where the formula would stop just short of 1.
      return p == 1.0f ? p : 1.0f - std::pow(2.0f, -10.0f * p);
    case E::ExponentialEaseInOut:
      if (p == 0.0f || p == 1.0f) return p;
      if (p < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * p - 10.0f);
      return -0.5f * std::pow(2.0f, -20.0f * p + 10.0f) + 1.0f;
    case E::ElasticEaseIn:
      return std::sin(ELASTIC * p) * std::pow(2.0f, 10.0f * (p - 1.0f));
    case E::ElasticEaseOut:
      // At p = 0 the sine is -1 and the power 1, so the curve starts at -1 + 1 = 0.
      return std::sin(-ELASTIC * (p + 1.0f)) * std::pow(2.0f, -10.0f * p) + 1.0f;
    case E::ElasticEaseInOut:
      if (p < 0.5f) return 0.5f * std::sin(ELASTIC * 2.0f * p) * std::pow(2.0f, 10.0f * (2.0f * p - 1.0f));
      // At p = 0.5 this gives 0.5 * (-1 + 2) = 0.5, which meets the first half.
      return 0.5f * (std::sin(-ELASTIC * 2.0f * p) * std::pow(2.0f, -10.0f * (2.0f * p - 1.0f)) + 2.0f);
    case E::BackEaseIn:
      return BackIn(p);
    case E::BackEaseOut:
      return 1.0f - BackIn(1.0f - p);
    case E::BackEaseInOut:
      if (p < 0.5f) return 0.5f * BackIn(2.0f * p);
      // BackIn runs backwards here, so the dip becomes an overshoot: p = 0.75 gives 0.5 * (1 +
      // 0.375) + 0.5 = 1.1875.
      return 0.5f * (1.0f - BackIn(2.0f - 2.0f * p)) + 0.5f;
    case E::BounceEaseIn:
      return BounceIn(p);
    case E::BounceEaseOut:
      return BounceOut(p);
    case E::BounceEaseInOut:
      return InOut(p, BounceIn, BounceOut);
  }
  // An int that matches no case ends here and eases linearly.
  return p;
}
