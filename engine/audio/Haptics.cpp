/*
 * Checks a haptic type, then counts and logs it instead of moving any hardware. The counts live in
 * the current engine context, so each context has its own. Pulse is the only writer, and Count and
 * Total read what it has added up.
 */
#include "engine/audio/Haptics.h"

#include <array>
#include <numeric>
#include <string>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
struct HapticCounts {
  std::array<int, Haptics::TYPE_COUNT> counts{};
};

std::array<int, Haptics::TYPE_COUNT>& Counts() {
  return EngineContext::Current().Table<HapticCounts>().counts;
}
}  // namespace

const char* Haptics::Name(HapticType type) {
  // Indexed by the enum's number, so the order must match HapticType.
  static constexpr const char* NAMES[TYPE_COUNT] = {"Selection",   "Success",      "Warning",     "Failure",
                                                    "LightImpact", "MediumImpact", "HeavyImpact", "None"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < TYPE_COUNT ? NAMES[i] : "?";
}

void Haptics::Pulse(HapticType type) {
  Pulse(static_cast<int>(type));
}

void Haptics::Pulse(int type) {
  if (type < 0 || type >= TYPE_COUNT) {
    Log::Error("haptic type " + std::to_string(type) + " is not one of 0-7");
    return;
  }
  // None is a valid type too: it is counted and adds to Total.
  ++Counts()[static_cast<std::size_t>(type)];
  Log::Info(std::string("haptic pulse: ") + Name(static_cast<HapticType>(type)));
}

int Haptics::Count(HapticType type) {
  const int i = static_cast<int>(type);
  // A value cast from outside the range reads as 0 instead of indexing past the array.
  return i >= 0 && i < TYPE_COUNT ? Counts()[static_cast<std::size_t>(i)] : 0;
}

int Haptics::Total() {
  return std::accumulate(Counts().begin(), Counts().end(), 0);
}

}  // namespace engine
