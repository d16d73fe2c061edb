#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

#include "engine/EngineContext.h"
#include "engine/platform/Clock.h"

namespace engine {
namespace {

struct RandomState {
  std::mt19937 engine;
  bool seeded = false;
};

RandomState& State() {
  return EngineContext::Current().Table<RandomState>();
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
  State().engine.seed(seed);
  State().seeded = true;
}

std::uint32_t Random::Next() {
  RandomState& s = State();
  if (!s.seeded) Seed(static_cast<std::uint32_t>(Clock::Ticks()));
  return static_cast<std::uint32_t>(s.engine());
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
  return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Draws past the last whole multiple of span are redrawn, so every value is equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float maxInclusive) {
  const double t = static_cast<double>(Next()) / 4294967295.0;
  const double value = static_cast<double>(min) + (static_cast<double>(maxInclusive) - min) * t;
  const auto [low, high] = std::minmax(min, maxInclusive);
  return std::clamp(static_cast<float>(value), low, high);
}

}  // namespace engine
