#pragma once

#include <string>

namespace QuorvelAdsManager {

// Device-language kinds, numbered as the house-ads client knows them.
enum class SystemLanguage : int {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown
};

class LanguageHelper {
 public:
  // The device's language tag ("pl-PL") as a kind.
  static SystemLanguage FromLanguageTag(const std::string& tag);
  // Polish stays, everything else is English.
  static SystemLanguage GetAvailableSystemLanguage(SystemLanguage language);
  // Lower case, "en" for any kind without a code.
  static std::string Get2LetterISOCodeFromSystemLanguage(SystemLanguage language);
};

}  // namespace QuorvelAdsManager
