/*
 * Defines the game modes with fixed numbers, a list of them, and conversions to a name and a
 * number. Because the numbers are stored, an existing mode must keep its own.
 */
#pragma once

#include <array>
#include <string>

// Keys mode data, progress files, coin banks, kill counts and analytics; stored as its number.
enum class GameMode : int { Non = 0, Standard = 1, Gun = 2, Grenades = 3, Count = 4 };

// Non and Count are listed too, so a loop over this array meets them as well.
inline constexpr std::array<GameMode, 5> ALL_GAME_MODES = {GameMode::Non, GameMode::Standard, GameMode::Gun,
                                                           GameMode::Grenades, GameMode::Count};

inline std::string GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Non:
      return "Non";
    case GameMode::Standard:
      return "Standard";
    case GameMode::Gun:
      return "Gun";
    case GameMode::Grenades:
      return "Grenades";
    case GameMode::Count:
      return "Count";
  }
  // Reached by a number outside the enum, for example one cast from data: 7 gives "7".
  return std::to_string(static_cast<int>(mode));
}

inline int GameModeNumber(GameMode mode) {
  return static_cast<int>(mode);
}
