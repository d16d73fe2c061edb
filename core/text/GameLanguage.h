#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ClassWide.h"

// The device's system language, as the platform reports it.
enum class SystemLanguage : int {
  Arabic,
  Chinese,
  Czech,
  Dutch,
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Turkish,
  Ukrainian,
  Unknown,
};

std::string SystemLanguageName(SystemLanguage language);
// From a language tag such as "pl-PL"; Unknown for a language not in the list.
SystemLanguage SystemLanguageFromTag(std::string_view tag);
// The device's language now.
SystemLanguage DeviceSystemLanguage();

// Chooses the language of the texts: the device's when a catalogue exists for it, otherwise English.
class GameLanguage {
 public:
  static inline ClassWide<std::vector<SystemLanguage>> availableLanguages{{SystemLanguage::English}};
  static inline ClassWide<SystemLanguage> currentDeviceLanguageSystem{SystemLanguage::English};
  static inline ClassWide<bool> _isTestLanguage{false};
  static constexpr SystemLanguage _systemLanguageToTests = SystemLanguage::English;

  static SystemLanguage GetSystemLanguageForDevice();
};
