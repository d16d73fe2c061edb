/*
 * Reads and edits INI text through SimpleIni. Each parse first removes section headers that lack
 * their closing bracket, then loads the rest into the store; lookups read from there. An edit
 * parses the old text, sets one key and generates the whole text anew, and the file version adds
 * checks before the read and an atomic write after it.
 */
#include "engine/platform/Ini.h"

// Debian builds SimpleIni against ICU; its wide-character converter then comes from there.
#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <algorithm>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {

// Keeps the SimpleIni types out of the header. With spaces off, a key is saved as "name=value".
class IniFile::Store {
 public:
  // UTF-8: a leading byte-order mark is skipped. Multi-line values, quotes and key-only lines stay off.
  Store() : ini(true, false, false) { ini.SetSpaces(false); }
  CSimpleIniA ini;
};

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsControl(char c) {
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative, compare
  // below 0x20 and count as a control character.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool Trimmed(std::string_view text) {
  return text.empty() || (!IsSpace(text.front()) && !IsSpace(text.back()));
}

// A ']' inside would end the header early: "a]b" would be read back as "a". An empty section
// passes, as Trimmed accepts empty text.
bool ValidSection(std::string_view section) {
  return std::none_of(section.begin(), section.end(), [](char c) { return IsControl(c) || c == ']'; }) &&
         Trimmed(section);
}

// The name must survive being read back. With "a=b" and the value "c", the line would split into
// the name "a" and the value "b=c"; a leading '[', ';' or '#' would turn it into a header or
// comment.
bool ValidName(std::string_view name) {
  return !name.empty() && Trimmed(name) && name.front() != '[' && name.front() != ';' &&
         name.front() != '#' &&
         std::none_of(name.begin(), name.end(), [](char c) { return IsControl(c) || c == '='; });
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// SimpleIni takes a "[" line without its "]" as the section of the keys below it; such a line is no
// header, so it goes, and the keys stay in the section before.
std::string WithoutUnclosedHeaders(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  // Each pass handles one line and the line ends after it. Line ends are copied even when the line
  // goes: "[a]\n[b\nx=1" becomes "[a]\n\nx=1", so x belongs to a.
  while (at < text.size()) {
    std::size_t end = at;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    const std::string_view line = text.substr(at, end - at);
    const std::size_t first = line.find_first_not_of(" \t");
    const bool unclosed = first != std::string_view::npos && line[first] == '[' &&
                          line.find(']', first) == std::string_view::npos;
    if (!unclosed) out += line;
    while (end < text.size() && IsLineEnd(text[end])) out += text[end++];
    at = end;
  }
  return out;
}

std::vector<std::string> InLoadOrder(CSimpleIniA::TNamesDepend names) {
  // SimpleIni lists names in its own sorted order; the load order kept in each entry restores that
  // of the file.
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  out.reserve(names.size());
  // The entries point into the store's memory, so the names are copied to outlive it.
  for (const CSimpleIniA::Entry& e : names) out.emplace_back(e.pItem);
  return out;
}

}  // namespace

// These members are defined here because the unique pointer needs the complete Store type. After a
// move the source holds no store, so it may only be assigned to or destroyed.
IniFile::IniFile() : store_(std::make_unique<Store>()) {}
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

IniFile IniFile::Parse(std::string_view text) {
  IniFile file;
  const std::string clean = WithoutUnclosedHeaders(text);
  // Negative codes are SimpleIni's failures. The reset discards whatever was loaded, so a failed
  // parse gives an empty file.
  if (file.store_->ini.LoadData(clean.data(), clean.size()) < 0) {
    Log::Error("INI text could not be read");
    file.store_->ini.Reset();
  }
  return file;
}

// An empty result concerns reading alone: text that was read but fails to parse still gives an
// IniFile, with no entries.
std::optional<IniFile> IniFile::Load(const std::filesystem::path& file) {
  auto text = DataFolder::ReadFile(file);
  if (!text) return std::nullopt;
  return Parse(*text);
}

std::string IniFile::Get(std::string_view section, std::string_view name,
                         std::string_view defaultValue) const {
  // SimpleIni needs zero-terminated strings, which a string_view does not promise, hence the
  // copies. A key with an empty value returns that empty value; the default serves only absent
  // keys.
  const char* value = store_->ini.GetValue(std::string(section).c_str(), std::string(name).c_str());
  return value ? std::string(value) : std::string(defaultValue);
}

bool IniFile::Has(std::string_view section, std::string_view name) const {
  return store_->ini.GetValue(std::string(section).c_str(), std::string(name).c_str()) != nullptr;
}

std::vector<std::string> IniFile::Sections() const {
  CSimpleIniA::TNamesDepend names;
  store_->ini.GetAllSections(names);
  return InLoadOrder(std::move(names));
}

std::vector<std::string> IniFile::Names(std::string_view section) const {
  CSimpleIniA::TNamesDepend names;
  store_->ini.GetAllKeys(std::string(section).c_str(), names);
  return InLoadOrder(std::move(names));
}

// Turns "a[1]\n" into "a1". Tabs go too, being control characters; spaces at the ends stay here
// but are trimmed at the next read.
std::string IniFile::CleanValue(std::string_view value) {
  std::string clean;
  for (char c : value) {
    if (!IsControl(c) && c != '[' && c != ']') clean += c;
  }
  return clean;
}

// The output comes from the parsed entries, so a header line dropped by Parse does not come back.
std::string IniFile::WithValue(std::string_view text, std::string_view section, std::string_view name,
                               std::string_view value) {
  IniFile file = Parse(text);
  file.store_->ini.SetValue(std::string(section).c_str(), std::string(name).c_str(),
                            CleanValue(value).c_str());
  std::string out;
  file.store_->ini.Save(out);
  return out;
}

bool IniFile::SetValue(const std::filesystem::path& file, std::string_view section, std::string_view name,
                       std::string_view value) {
  if (!ValidSection(section) || !ValidName(name)) {
    Log::Error("cannot store an INI key under that section or name in " + file.string());
    return false;
  }
  auto old = DataFolder::ReadFile(file);
  std::error_code ec;
  // An absent file is fine and starts from empty text below; one that exists but gave no text is
  // refused.
  if (!old && std::filesystem::exists(DataFolder::Resolve(file), ec)) {
    // Rewriting a file we could not read would drop its other entries.
    Log::Error("cannot read " + file.string() + " to set a key in it");
    return false;
  }
  return DataFolder::WriteFileAtomic(file, WithValue(old.value_or(""), section, name, value));
}

}  // namespace engine
