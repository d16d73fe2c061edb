/*
 * Names the powers; UI_Powers picks a button's widgets by them.
 */
#pragma once

#include <cstdint>

enum class PowerTypes : std::int32_t { None = 0, Teleport = 1, KillAll = 2 };
