/*
 * Keeps one language and one open catalogue for all lookups, both set when the component is
 * created. Changing the language replaces the catalogue, and texts fetched earlier are copies that
 * do not follow the change.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/text/GameLanguage.h"
#include "engine/platform/Ini.h"

// Every visible text by key, from the catalogue "Languages/Strings_<language>" (INI: one section per key,
// the text in its "text" entry). A missing key yields an empty text.
class LanguageController : public Singleton<LanguageController> {
 public:
  static constexpr std::string_view LANGUAGE_DIRECTIORY = "Languages/";
  static constexpr std::string_view LANGUAGE_FILE_PREFIX = "Strings_";
  static constexpr std::string_view LANGUAGE_KEY = "text";

  SystemLanguage gameLanguage = SystemLanguage::English;
  std::string gameLanguageString = "English";
  // Empty until the first load and after CloseCurrentLanguageFile; lookups then return empty text.
  std::optional<engine::IniFile> languageFile;

  void OnCreate() override { Initialize(); }

  std::string GetString(std::string_view sectionName) const;
  std::string GetStringWithNewLines(std::string_view sectionName) const;
  std::string GetStringWithSpaces(std::string_view sectionName) const;
  std::string GetStringWithNewLinesAndSpaces(std::string_view sectionName) const;
  std::string GetRichString(std::string_view sectionName) const;

  SystemLanguage GetSystemLanguage() const { return gameLanguage; }
  // The number is the enumerator's position, Arabic being 0 and English 4, so reordering
  // SystemLanguage changes it.
  int GetSystemLanguageAsInt() const { return static_cast<int>(gameLanguage); }
  const std::string& GetSystemLanguageAsString() const { return gameLanguageString; }

  void Initialize();
  void ForceLanguage(SystemLanguage lang);
  void CloseCurrentLanguageFile() { languageFile.reset(); }

 private:
  // Sets the language and its name together; LoadLanguageFile must follow, or lookups still read
  // the previous catalogue.
  void UseLanguage(SystemLanguage language);
  void LoadLanguageFile();
};
