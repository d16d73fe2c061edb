/*
 * Holds the chosen language and its parsed catalogue, and answers text lookups from it. Initialize
 * and ForceLanguage both go through UseLanguage and then LoadLanguageFile, in that order, because
 * the file path is built from the name UseLanguage stores. The other lookups start from GetString
 * and replace markers in what it returns.
 */
#include "core/text/LanguageController.h"

#include <algorithm>
#include <exception>

#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace {

// The search resumes behind the inserted text, so a replacement is not scanned again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void LanguageController::Initialize() {
  UseLanguage(GameLanguage::GetSystemLanguageForDevice());
  LoadLanguageFile();
}

void LanguageController::ForceLanguage(SystemLanguage lang) {
  const std::vector<SystemLanguage>& available = GameLanguage::availableLanguages;
  // A language that is not available leaves the current language and its loaded catalogue
  // untouched.
  if (std::find(available.begin(), available.end(), lang) == available.end()) {
    engine::Log::Info("GRA NIE WSPIERA TEGO JEZYKA");
    return;
  }
  UseLanguage(lang);
  LoadLanguageFile();
}

void LanguageController::UseLanguage(SystemLanguage language) {
  gameLanguage = language;
  gameLanguageString = SystemLanguageName(language);
  engine::Log::Info("Język w którym wyświetlamy teksty: " + gameLanguageString);
}

void LanguageController::LoadLanguageFile() {
  CloseCurrentLanguageFile();
  const std::string path =
      std::string(LANGUAGE_DIRECTIORY) + std::string(LANGUAGE_FILE_PREFIX) + gameLanguageString;
  // A catalogue that cannot be loaded is parsed as empty text, so lookups then give empty strings
  // instead of failing.
  languageFile = engine::IniFile::Parse(engine::Resources::LoadText(path).value_or(""));
}

std::string LanguageController::GetString(std::string_view sectionName) const {
  try {
    const std::string value = languageFile ? languageFile->Get(sectionName, LANGUAGE_KEY, "") : std::string();
    // A lone space is logged as missing too, but it is still returned as it is.
    if (value.empty() || value == " ")
      engine::Log::Info("MISSING LANG: sectionName=" + std::string(sectionName) + " -> " + value);
    return value;
  } catch (const std::exception&) {
    engine::Log::Error("Error occurred while geting localized string");
    return "";
  }
}

std::string LanguageController::GetStringWithNewLines(std::string_view sectionName) const {
  try {
    return ReplaceAll(GetString(sectionName), "#", "\n");
  } catch (const std::exception&) {
    engine::Log::Error("Error occurred while geting localized string with new line characters");
    return "";
  }
}

std::string LanguageController::GetStringWithSpaces(std::string_view sectionName) const {
  try {
    return ReplaceAll(GetString(sectionName), "^", " ");
  } catch (const std::exception&) {
    engine::Log::Error("Error occurred while geting localized string with space characters");
    return "";
  }
}

std::string LanguageController::GetStringWithNewLinesAndSpaces(std::string_view sectionName) const {
  try {
    // Neither replacement inserts the other's marker, so their order does not matter: "a#b^c"
    // becomes a, a line break, then "b c".
    return ReplaceAll(ReplaceAll(GetString(sectionName), "#", "\n"), "^", " ");
  } catch (const std::exception&) {
    engine::Log::Error("Error occurred while geting localized string with new line and space characters");
    return "";
  }
}

// Only "<br>" is replaced here; # and ^ stay in the text.
std::string LanguageController::GetRichString(std::string_view sectionName) const {
  return ReplaceAll(GetString(sectionName), "<br>", "\n");
}
