#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"

// Small shared operations on layers and lists.
class EngineExtensions {
 public:
  static bool Contains(std::uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (std::uint32_t{1} << layer)) != 0;
  }

  // Swaps each element with one at a random index at or after it.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
      const int j = engine::Random::Range(i, count);
      using std::swap;
      swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }
};

class ListExtension {
 public:
  // A uniformly random element, or the type's default when the list is empty.
  template <typename T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
};

class FloatExtension {
 public:
  // A zero-width range has no position inside it; it reads as its start.
  static float Normalize01(float value, float min, float max) {
    return max == min ? 0.0f : (value - min) / (max - min);
  }
  static float NormalizeFrom01(float value, float toMin, float toMax) {
    return (toMax - toMin) * value + toMin;
  }
};

class GenericExtensions {
 public:
  template <typename T>
  static bool IsDefault(const T& value) {
    return value == T{};
  }
};

class BoolExtension {
 public:
  static int ToInt(bool value) { return value ? 1 : 0; }
};
