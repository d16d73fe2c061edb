#pragma once

#include <cstdint>

// Which boss a level holds; the intro banner shakes the camera only for the rock boss.
enum class BossType : std::int32_t {
  Rock = 0,
  MoneyHeist = 1,
  Brakkan = 2,
};
