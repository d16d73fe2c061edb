/*
 * Maps the device's language tag to one of the known languages and settles which one the game
 * uses. The tag is cut down to its lower-case primary part and looked up in a fixed table, and a
 * tag without a row becomes Unknown. The device's language is then taken only when it is among the
 * available ones and no test language is forced.
 */
#include "core/text/GameLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/platform/Device.h"

namespace {

// The size is given by hand: with fewer rows the rest would have empty codes, and an empty tag
// would match one of them.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 16> LANGUAGES = {{
    {SystemLanguage::Arabic, "ar"},
    {SystemLanguage::Chinese, "zh"},
    {SystemLanguage::Czech, "cs"},
    {SystemLanguage::Dutch, "nl"},
    {SystemLanguage::English, "en"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Polish, "pl"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Turkish, "tr"},
    {SystemLanguage::Ukrainian, "uk"},
}};

}  // namespace

std::string SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Arabic:
      return "Arabic";
    case SystemLanguage::Chinese:
      return "Chinese";
    case SystemLanguage::Czech:
      return "Czech";
    case SystemLanguage::Dutch:
      return "Dutch";
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::German:
      return "German";
    case SystemLanguage::Italian:
      return "Italian";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Polish:
      return "Polish";
    case SystemLanguage::Portuguese:
      return "Portuguese";
    case SystemLanguage::Russian:
      return "Russian";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::Turkish:
      return "Turkish";
    case SystemLanguage::Ukrainian:
      return "Ukrainian";
    case SystemLanguage::Unknown:
      return "Unknown";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number.
  return "Unknown";
}

SystemLanguage SystemLanguageFromTag(std::string_view tag) {
  std::string primary;
  for (char c : tag) {
    // Both separators end the primary part, so pt-BR and pt_BR give pt.
    if (c == '-' || c == '_') break;
    // The cast is needed because tolower is undefined for negative char values other than EOF.
    primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const auto& [language, code] : LANGUAGES)
    if (primary == code) return language;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  return SystemLanguageFromTag(engine::Device::Language());
}

SystemLanguage GameLanguage::GetSystemLanguageForDevice() {
  // A reference, so the assignments below also update currentDeviceLanguageSystem.
  SystemLanguage& chosen = currentDeviceLanguageSystem;
  chosen = DeviceSystemLanguage();
  const std::vector<SystemLanguage>& languages = availableLanguages;
  const bool available = std::find(languages.begin(), languages.end(), chosen) != languages.end();
  // The test language doubles as the fallback, and it is returned without being checked against
  // the available list.
  if (_isTestLanguage || !available) chosen = _systemLanguageToTests;
  return chosen;
}
