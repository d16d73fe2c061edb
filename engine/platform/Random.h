#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The game's random numbers, from one std::mt19937 with our own arithmetic on top, so a seed gives the same
// run on every standard library. Seeded from the ticks unless a seed is set. Main thread only.
class Random {
 public:
  static void Seed(std::uint32_t seed);

  // [0, 1)
  static float Value();
  // [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // [min, maxInclusive]
  static float Range(float min, float maxInclusive);

  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

  // The next raw 32 bits.
  static std::uint32_t Next();
};

}  // namespace engine
