/*
 * Two reasons for losing a level, with explicitly fixed numbers.
 */
#pragma once

enum class LoseType { NoAmmo = 0, HostageDead = 1 };
