/*
 * Picks the language entry that matches the device and hands out its consent texts, prepared for a
 * text component that lays out left to right. OnEnable works out the device language, looks for an
 * entry and falls back to English; the getters then search again from currentLanguage, so a later
 * SetLanguage takes effect at the next getter. Each text passes through its entry, where Arabic is
 * shaped, Hebrew gets its own handling and the rest is trimmed, and long link labels are then
 * broken in two. Trimming and length checks use decoded code points, as bytes would miscount
 * multi-byte letters.
 */
#include "services/consent/UserConsentLocalization.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"
#include "services/consent/TextRtlConverter.h"

namespace {

const std::string LOG_PREFIX = "[Orvane User Consent Manager] ";
constexpr char32_t ARABIC_TAH = 0x0637;

// The Hebrew description, stored in display order (reversed) since the text component lays out left to
// right.
const char* const HEBREW_DESCRIPTION =
    ".םכלש תויטרפה לע םירמוש ונחנא\n"
    ".תומאתומ תועדוהמ תונהיל ידכ םינותנב שמתשהל םיכירצ ונחנא\n"
    "Orvane Games לש תויטרפה תוינידמל םיכסמ התא ,ךשמהב\n"
    ".תורדגהה טירפתב תע לכב הז תא תונשל ןתינ";

// For text of nothing but white space the forward search stops at the end and the backward one at
// the beginning, so begin < end fails and the result is empty.
std::u32string TrimmedU32(const std::u32string& text) {
  auto isSpace = [](char32_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
  auto end = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  return begin < end ? std::u32string(begin, end) : std::u32string();
}

std::string Trim(const std::string& text) {
  return engine::Utf8::Encode(TrimmedU32(engine::Utf8::Decode(text)));
}

// The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
// UTF-8 letters can be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "pt-BR" gives "pt"; without a dash find returns npos and substr keeps the whole code.
std::string LanguagePart(const std::string& iso) {
  return iso.substr(0, iso.find('-'));
}

// The description passes true and the labels false, so only labels lose their tashkeel and get the
// other digits.
std::string ShapeArabic(const std::string& text, bool rtl) {
  engine::ArabicShaper::Options options;
  if (rtl) {
    options.rtl = true;
  } else {
    options.showTashkeel = false;
    options.useHinduNumbers = true;
  }
  return engine::ArabicShaper::Fix(text, options);
}

// The phone reports three languages by their old codes (Hebrew "iw"), which the language entries use;
// the desktop's locale gives the new ones.
std::string AsPhoneReportsIt(std::string language) {
  // "he-IL" becomes "iw-IL": the part before the dash is swapped and the region kept. The
  // comparison is case-sensitive, so the language part must come in lower case.
  static const std::pair<const char*, const char*> OLD_CODES[] = {{"he", "iw"}, {"yi", "ji"}, {"id", "in"}};
  const std::string part = language.substr(0, language.find('-'));
  for (const auto& [current, old] : OLD_CODES)
    if (part == current) return old + language.substr(part.size());
  return language;
}

// The operating system's description text ("Linux 6.1.0-13-amd64 #1 SMP ...").
std::string OperatingSystemDescription() {
  utsname name{};
  // An empty text makes AndroidApiVersion answer 0.
  if (uname(&name) != 0) return {};
  return std::string(name.sysname) + " " + name.release + " " + name.version;
}

}  // namespace

bool UserConsentLanguage::FallbackIso(const std::string& iso) const {
  return LanguagePart(iso) == LanguagePart(languageIso);
}

std::string UserConsentLanguage::PrepareLabel(const std::string& text) const {
  if (IsArabic()) return ShapeArabic(text, false);
  if (IsHebrew()) return TextRtlConverter::SwitchRTL(text);
  return Trim(text);
}

std::string UserConsentLanguage::Description() const {
  if (IsArabic()) return ArrangeArabicDescription(ShapeArabic(GDPRDescription, true));
  // The entry's own GDPRDescription is not used for Hebrew; a change of wording belongs in the
  // constant, with its Hebrew already reversed.
  if (IsHebrew()) return HEBREW_DESCRIPTION;
  return Trim(GDPRDescription);
}

std::string UserConsentLanguage::ArrangeArabicDescription(const std::string& shaped) {
  std::u32string text = engine::Utf8::Decode(shaped);
  // A break goes in just before the character that precedes each marker; a marker that is absent (or
  // opens the text) breaks nothing.
  auto breakBefore = [&text](std::size_t marker) {
    if (marker != std::u32string::npos && marker >= 1) text.insert(marker - 1, 1, U'\n');
  };
  // "ab Orvane" becomes "ab\n Orvane", the space opening the new line. Only the name's first
  // letter is searched for, so the text must not hold that letter earlier. The tah is looked up
  // afterwards, so its position already counts this break.
  breakBefore(text.find(static_cast<char32_t>(PublisherName[0])));
  // Shaping has turned the tah into one of its forms by now.
  breakBefore(text.find_first_of(std::u32string{ARABIC_TAH, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4}));
  std::vector<std::u32string> lines(1);
  for (char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  // Lines 1 to 3 in reverse order; further lines, where the text had breaks of its own, stay after them.
  const std::size_t arranged = std::min<std::size_t>(3, lines.size());
  // Lines a, b, c, d become c, b, a, d; a single line stays as it is.
  std::reverse(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(arranged));
  std::u32string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out.push_back(U'\n');
    out += lines[i];
  }
  return engine::Utf8::Encode(out);
}

int UserConsentLocalization::AndroidApiVersion() {
  std::istringstream words(OperatingSystemDescription());
  std::string word;
  while (words >> word) {
    // A word such as "API-30" gives 30; a description without one gives 0.
    if (Lower(word).rfind("api-", 0) != 0) continue;
    // stoi throws when no digits follow the dash or the number does not fit an int; both count as
    // level 0.
    try {
      return std::stoi(word.substr(word.find('-') + 1));
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

std::string UserConsentLocalization::GetCurrentLanguage() {
  const int apiLevel = AndroidApiVersion();
  engine::Log::Info(LOG_PREFIX + "Android system ver: " + std::to_string(apiLevel));
  // The desktop has one locale source for every API level: the device language ("pl-PL").
  std::string language = AsPhoneReportsIt(engine::Device::Language());
  if (language.empty()) {
    engine::Log::Info(LOG_PREFIX + "locale null");
  } else {
    engine::Log::Info(LOG_PREFIX + "Android lang: " + language);
  }
  // At most two parts are kept, so "zh-Hans-CN" ends as "zh-hans" once lowered.
  const auto firstDash = language.find('-');
  if (firstDash != std::string::npos) {
    const auto secondDash = language.find('-', firstDash + 1);
    if (secondDash != std::string::npos) language = language.substr(0, secondDash);
  }
  language = Lower(language);
  engine::Log::Info(LOG_PREFIX + "Lang ISO " + language);
  return language;
}

void UserConsentLocalization::OnEnable() {
  currentLanguage = GetCurrentLanguage();
  currentLanguageIndex = FindIndex();
  if (currentLanguageIndex < 0) {
    engine::Log::Error(LOG_PREFIX + "Can't find language with iso " + currentLanguage + "!");
    // English is found by its language part, so the first entry whose code starts with "en" before
    // the dash is taken. Without one the index stays -1 and the getters give empty texts or false.
    currentLanguage = EnglishIso;
    currentLanguageIndex = FindIndex();
  }
}

// Takes the code as the entries write it, "iw" rather than "he", because the mapping to old codes
// is not applied here. A language without an entry is accepted and leaves the getters with empty
// texts.
void UserConsentLocalization::SetLanguage(const std::string& languageIso) {
  currentLanguage = Lower(languageIso);
}

// An exact match anywhere in the list beats a match on language alone, hence two full passes. With
// entries "pt-PT" and "pt-BR", "pt-br" gives 1 while "pt-ao" gives 0, the first Portuguese entry.
int UserConsentLocalization::FindIndex() const {
  for (std::size_t i = 0; i < localizations.size(); ++i)
    if (Lower(localizations[i].languageIso) == currentLanguage) return static_cast<int>(i);
  for (std::size_t i = 0; i < localizations.size(); ++i)
    if (localizations[i].FallbackIso(currentLanguage)) return static_cast<int>(i);
  return -1;
}

// The pointer leads into localizations and is good only until that vector changes.
const UserConsentLanguage* UserConsentLocalization::GetLocalization() const {
  const int index = FindIndex();
  return index < 0 ? nullptr : &localizations[static_cast<std::size_t>(index)];
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized() const {
  const auto* entry = GetLocalization();
  return entry ? entry->Header() : std::string();
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized() const {
  const auto* entry = GetLocalization();
  return entry ? entry->Description() : std::string();
}

std::string UserConsentLocalization::BreakLongLabel(const std::string& label) {
  std::u32string text = engine::Utf8::Decode(label);
  // A label of 17 characters stays on one line. "Terms and Conditions" has 20, so its last space
  // turns into the break: "Terms and\nConditions".
  if (text.size() < LONG_LABEL) return engine::Utf8::Encode(TrimmedU32(text));
  const std::size_t lastSpace = text.rfind(U' ');
  // A long label without a space has nowhere to break and comes back unchanged, not even trimmed.
  if (lastSpace == std::u32string::npos) return label;
  text[lastSpace] = U'\n';
  return engine::Utf8::Encode(TrimmedU32(text));
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool /*forceNotNative*/) const {
  const auto* entry = GetLocalization();
  return entry ? BreakLongLabel(entry->Terms()) : std::string();
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool /*forceNotNative*/) const {
  const auto* entry = GetLocalization();
  return entry ? BreakLongLabel(entry->Privacy()) : std::string();
}

// Trimmed again because PrepareLabel does not trim Arabic or Hebrew itself; unlike the link
// labels, this one is not broken by length.
std::string UserConsentLocalization::GetAcceptText() const {
  const auto* entry = GetLocalization();
  return entry ? Trim(entry->Accept()) : std::string();
}

// Asks the entry found, not the device language: "hi-IN" reaches the entry "hi" through its
// language part and still answers true.
bool UserConsentLocalization::GetIsHindi() const {
  const auto* entry = GetLocalization();
  return entry && entry->IsHindi();
}

bool UserConsentLocalization::GetIsThai() const {
  const auto* entry = GetLocalization();
  return entry && entry->IsThai();
}

bool UserConsentLocalization::IsOverflowRequired() const {
  const auto* entry = GetLocalization();
  return entry && entry->GoesOverflow();
}
