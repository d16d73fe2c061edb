#include "services/houseads/LanguageHelper.h"

#include <array>
#include <cctype>

namespace QuorvelAdsManager {

namespace {

// The client's codes, in kind order; a few are older codes than the device reports (IW, IN, SH, BY).
constexpr std::array<const char*, 40> CODES{"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL",
                                            "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
                                            "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
                                            "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
// What a device tag starts with for each kind, where it differs from the code above.
constexpr std::array<const char*, 40> DEVICE{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                             "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                             "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                             "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

SystemLanguage LanguageHelper::FromLanguageTag(const std::string& tag) {
  const std::string primary = Lower(tag.substr(0, tag.find_first_of("-_")));
  for (std::size_t i = 0; i < DEVICE.size(); ++i)
    if (primary == DEVICE[i] || primary == Lower(CODES[i])) return static_cast<SystemLanguage>(i);
  if (primary == "no" || primary == "nn") return SystemLanguage::Norwegian;
  return SystemLanguage::Unknown;
}

SystemLanguage LanguageHelper::GetAvailableSystemLanguage(SystemLanguage language) {
  return language == SystemLanguage::Polish ? SystemLanguage::Polish : SystemLanguage::English;
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  return Lower(index < CODES.size() ? CODES[index] : "EN");
}

}  // namespace QuorvelAdsManager
