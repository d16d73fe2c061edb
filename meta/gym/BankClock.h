#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

// The bank's exit stamp. Written as UTC ISO-8601; read also in the older local forms ("2024-05-01
// 13:45:12" and "5/1/2024 1:45:12 PM"), which earlier records hold.
namespace BankClock {
std::string Stamp(engine::Clock::TimePoint time);
std::optional<engine::Clock::TimePoint> Read(std::string_view stamp);
// Minutes from the stamp to `now`; nothing when the stamp cannot be read or lies in the future, so a
// damaged stamp or a clock turned back credits nothing.
std::optional<double> MinutesAway(std::string_view stamp, engine::Clock::TimePoint now);
}  // namespace BankClock
