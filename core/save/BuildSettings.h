#pragma once

#include <string_view>

// Key texts of the stored files. Files written under one text can be read only under it, so these never
// change once a build has shipped. Never log them.
namespace BuildSettings {

// The player record, "/userPreferences.dat".
inline constexpr std::string_view PLAYER_RECORD_KEY = "Tq4mW8zK";
// The per-mode progress files, "pgrs_<mode>.bin".
inline constexpr std::string_view PROGRESS_FILE_KEY = "Rv2nX6jH";

static_assert(PLAYER_RECORD_KEY.size() == 8 && PROGRESS_FILE_KEY.size() == 8,
              "DES keys are 8 ASCII characters");

}  // namespace BuildSettings
