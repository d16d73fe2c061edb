#include "engine/platform/Ini.h"

#include <ini.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// One line as inih sees it.
enum class LineKind { Blank, Comment, Continuation, Header, Key, Other };

struct ScannedLine {
  LineKind kind = LineKind::Blank;
  std::string_view text;  // section of a header, name of a key
};

class LineScanner {
 public:
  ScannedLine Scan(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    const bool indented = !line.empty() && IsSpace(line.front());
    if (trimmed.empty()) return {LineKind::Blank, {}};
    if (trimmed.front() == ';' || trimmed.front() == '#') return {LineKind::Comment, {}};
    if (hasPreviousName && indented) return {LineKind::Continuation, {}};
    if (trimmed.front() == '[') {
      const size_t close = trimmed.find(']');
      if (close == std::string_view::npos) return {LineKind::Other, {}};
      hasPreviousName = false;
      return {LineKind::Header, Trim(trimmed.substr(1, close - 1))};
    }
    const size_t split = trimmed.find_first_of("=:");
    if (split == std::string_view::npos) return {LineKind::Other, {}};
    hasPreviousName = true;
    return {LineKind::Key, Trim(trimmed.substr(0, split))};
  }

 private:
  bool hasPreviousName = false;
};

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool ValidSection(std::string_view section) {
  return std::none_of(section.begin(), section.end(), [](char c) { return IsControl(c) || c == ']'; }) &&
         Trim(section) == section;
}

bool ValidName(std::string_view name) {
  return !name.empty() && Trim(name) == name && name.front() != '[' && name.front() != ';' &&
         name.front() != '#' &&
         std::none_of(name.begin(), name.end(), [](char c) { return IsControl(c) || c == '=' || c == ':'; });
}

}  // namespace

int IniFile::Handler(void* user, const char* section, const char* name, const char* value) {
  if (*name) static_cast<IniFile*>(user)->Add(Trim(section), name, value);
  return 1;
}

void IniFile::Add(std::string_view section, std::string_view name, std::string_view value) {
  auto s = std::find_if(sections.begin(), sections.end(),
                        [&](const Section& candidate) { return SameName(candidate.name, section); });
  if (s == sections.end()) s = sections.insert(sections.end(), Section{std::string(section), {}});
  auto e = std::find_if(s->entries.begin(), s->entries.end(),
                        [&](const Entry& candidate) { return SameName(candidate.name, name); });
  if (e == s->entries.end()) {
    s->entries.push_back({std::string(name), std::string(value)});
  } else {
    e->value += '\n';
    e->value += value;
  }
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile file;
  const std::string terminated(text);
  ini_parse_string(terminated.c_str(), &IniFile::Handler, &file);
  return file;
}

std::optional<IniFile> IniFile::Load(const std::filesystem::path& file) {
  auto text = DataFolder::ReadFile(file);
  if (!text) return std::nullopt;
  return Parse(*text);
}

const IniFile::Entry* IniFile::Find(std::string_view section, std::string_view name) const {
  for (const Section& s : sections) {
    if (!SameName(s.name, section)) continue;
    for (const Entry& e : s.entries) {
      if (SameName(e.name, name)) return &e;
    }
  }
  return nullptr;
}

std::string IniFile::Get(std::string_view section, std::string_view name,
                         std::string_view defaultValue) const {
  const Entry* entry = Find(section, name);
  return entry ? entry->value : std::string(defaultValue);
}

bool IniFile::Has(std::string_view section, std::string_view name) const {
  return Find(section, name);
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (const Section& s : sections) names.push_back(s.name);
  return names;
}

std::vector<std::string> IniFile::Names(std::string_view section) const {
  std::vector<std::string> names;
  for (const Section& s : sections) {
    if (!SameName(s.name, section)) continue;
    for (const Entry& e : s.entries) names.push_back(e.name);
  }
  return names;
}

std::string IniFile::CleanValue(std::string_view value) {
  std::string clean;
  for (char c : value) {
    if (!IsControl(c) && c != '[' && c != ']') clean += c;
  }
  return clean;
}

std::string IniFile::WithValue(std::string_view text, std::string_view section, std::string_view name,
                               std::string_view value) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::string newLine = std::string(name) + "=" + CleanValue(value);
  std::vector<std::string> out;
  LineScanner scanner;
  bool inTarget = section.empty();  // keys before the first header belong to the "" section
  bool firstOccurrence = section.empty();
  bool sawTarget = section.empty();
  bool replaced = false;
  bool dropping = false;  // continuation lines of a replaced or removed key
  size_t insertAt = 0;

  for (std::string_view line : lines) {
    const ScannedLine scanned = scanner.Scan(line);
    if (scanned.kind == LineKind::Continuation && dropping) continue;
    dropping = false;
    if (scanned.kind == LineKind::Header) {
      firstOccurrence = !sawTarget && SameName(scanned.text, section);
      inTarget = SameName(scanned.text, section);
      sawTarget = sawTarget || inTarget;
    } else if (scanned.kind == LineKind::Key && inTarget && SameName(scanned.text, name)) {
      dropping = true;
      if (replaced) continue;
      replaced = true;
      out.push_back(newLine);
      continue;
    }
    out.emplace_back(line);
    if (firstOccurrence && scanned.kind != LineKind::Blank && scanned.kind != LineKind::Comment) {
      insertAt = out.size();
    }
  }

  if (!replaced && sawTarget) {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
  } else if (!replaced) {
    if (!out.empty() && !Trim(out.back()).empty()) out.emplace_back();
    out.push_back("[" + std::string(section) + "]");
    out.push_back(newLine);
  }

  std::string result;
  for (const std::string& line : out) {
    result += line;
    result += '\n';
  }
  return result;
}

bool IniFile::SetValue(const std::filesystem::path& file, std::string_view section, std::string_view name,
                       std::string_view value) {
  if (!ValidSection(section) || !ValidName(name)) {
    Log::Error("cannot store an INI key under that section or name in " + file.string());
    return false;
  }
  auto old = DataFolder::ReadFile(file);
  std::error_code ec;
  if (!old && std::filesystem::exists(DataFolder::Resolve(file), ec)) {
    // Rewriting a file we could not read would drop its other entries.
    Log::Error("cannot read " + file.string() + " to set a key in it");
    return false;
  }
  return DataFolder::WriteFileAtomic(file, WithValue(old.value_or(""), section, name, value));
}

}  // namespace engine
