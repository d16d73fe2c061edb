#pragma once

#include <string_view>

// The mediation service key and the advertisement unit ids: settings of the build, kept in this one
// place and never written to the log.
namespace AdsBuildSettings {
constexpr std::string_view SDK_KEY =
    "PtYgjmUhBel31iEl2hpChYgCfrL1spNxnyVmihA_2O76UMFxFkM_R5Kjp1vRt-1fjORS_6ilI8ihN5KXSc7Tvo";
constexpr std::string_view INTERSTITIAL_UNIT_ID = "f16947ccf25ec84d";
constexpr std::string_view REWARDED_UNIT_ID = "8dbc74254770f589";
constexpr std::string_view BANNER_UNIT_ID = "04dba41ecccc3fc1";
}  // namespace AdsBuildSettings
