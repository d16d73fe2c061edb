#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

// FNV-1a over the bits of pose values: equal only when two runs put every body exactly in the same place.
class PoseHash {
 public:
  void Mix(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      value_ ^= (bits >> (8 * i)) & 0xFFu;
      value_ *= 1099511628211ull;
    }
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 1469598103934665603ull;
};

}  // namespace engine
