/*
 * Checks the text side of the consent pop-up without a scene: which language entry is picked for a
 * device locale, and how strings are rearranged for display. Right-to-left text, Hindi and long
 * labels each go through their own converter, tested on small inputs with exact results. Only the
 * locale tests touch shared state, the device's language override, which their fixture clears
 * again. Several converters return text in display order, so an expected string can read
 * backwards.
 */
#include <gtest/gtest.h>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Utf8.h"
#include "services/consent/TextRtlConverter.h"
#include "services/consent/UnicodeToKruti.h"
#include "services/consent/UserConsentLocalization.h"
#include "tests/CaseNames.h"

namespace {

UserConsentLanguage Entry(const std::string& iso) {
  UserConsentLanguage language;
  language.languageIso = iso;
  language.GDPRHeader = "header " + iso;
  return language;
}

struct LocaleCase {
  const char* name;
  const char* device;
  std::vector<std::string> entries;
  // Kept apart from expectedEntry because the chosen language is usually lower case while the
  // entry keeps its own spelling.
  const char* expectedLanguage;
  const char* expectedEntry;
  bool expectError;
};

class LocaleResolution : public ::testing::TestWithParam<LocaleCase> {
 protected:
  // The override belongs to the device, not to this test, and would carry over to later ones.
  ~LocaleResolution() override { engine::Device::SetLanguageOverride(std::nullopt); }
  engine::test::LogCapture log;
};

TEST_P(LocaleResolution, PicksTheEntryWithFallbacks) {
  const LocaleCase& c = GetParam();
  engine::Device::SetLanguageOverride(std::string(c.device));
  UserConsentLocalization localization;
  for (const auto& iso : c.entries) localization.localizations.push_back(Entry(iso));
  // OnEnable makes the choice, so the override and the entries must be in place before it.
  localization.OnEnable();
  EXPECT_EQ(localization.currentLanguage, c.expectedLanguage);
  ASSERT_NE(localization.GetLocalization(), nullptr);
  EXPECT_EQ(localization.GetLocalization()->languageIso, c.expectedEntry);
  EXPECT_EQ(log.Mentions("[Orvane User Consent Manager] Can't find language with iso"), c.expectError);
  EXPECT_TRUE(log.Mentions("[Orvane User Consent Manager] Lang ISO "));
}

// An exact match ignores case. For pt-AO there is none, so the first entry that shares "pt" is
// taken, pt-PT ahead of pt-BR. With no shared language, de-DE logs an error and falls back to
// en-US, which keeps its capitals. From zh-Hant-TW only the first two parts are used.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleResolution,
    ::testing::Values(
        LocaleCase{"Exact", "pt-BR", {"en-US", "pt-PT", "pt-BR"}, "pt-br", "pt-BR", false},
        LocaleCase{"SameLanguage", "pt-AO", {"en-US", "pt-PT", "pt-BR"}, "pt-ao", "pt-PT", false},
        LocaleCase{"English", "de-DE", {"pl-PL", "en-US"}, "en-US", "en-US", true},
        LocaleCase{"ThreeParts", "zh-Hant-TW", {"en-US", "zh-Hant"}, "zh-hant", "zh-Hant", false},
        // The desktop's locale says "he"; the entries use the code the phone reports.
        LocaleCase{"Hebrew", "he-IL", {"en-US", "iw-IL"}, "iw-il", "iw-IL", false}),
    tests::ByName());

TEST(TextRtlConverter, SwitchRtlReversesTheCharacters) {
  EXPECT_EQ(TextRtlConverter::SwitchRTL("ab cd"), "dc ba");
  EXPECT_EQ(TextRtlConverter::SwitchRTL("a  b"), "b  a");
  EXPECT_EQ(TextRtlConverter::SwitchRTL(""), "");
  // The letters take two bytes each in UTF-8, so this fails if bytes are reversed instead of
  // characters.
  EXPECT_EQ(TextRtlConverter::SwitchRTL("שלום עולם"), "םלוע םולש");
  EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::string("hello"), std::string("lo")), "he");
  // Empty or null input yields a message as the return value, not an exception.
  EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::string(""), std::string("")),
            "Both input strings are empty");
  EXPECT_EQ(TextRtlConverter::RemoveCharacters(std::nullopt, std::string("a")),
            "One or both of the input strings is null");
}

TEST(TextRtlConverter, DisplayOrderLinesFillFromTheRightFirstWordsOnTop) {
  // Display order of the words "aa bb cc dd ee ff"; a line holds at most eight characters.
  auto fits = [](const std::string& line) { return line.size() <= 8; };
  // In display order the first word stands at the right end. From the right, "cc bb aa" is eight
  // characters and fits; adding dd would make eleven, so "ff ee dd" goes to the line below. A
  // break already in the text stays, and a word that is too long gets a line of its own without
  // being cut.
  const struct {
    const char* display;
    const char* lines;
  } cases[] = {
      {"ff ee dd cc bb aa", "cc bb aa\nff ee dd"},
      {"cc bb aa\nee dd", "cc bb aa\nee dd"},
      {"longerthaneight aa", "aa\nlongerthaneight"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextRtlConverter::BreakDisplayOrderLines(c.display, fits), c.lines);
}

TEST(ConsentLabels, EighteenCharactersOrMoreTakeTwoLines) {
  EXPECT_EQ(UserConsentLocalization::BreakLongLabel("Privacy of thi 17"), "Privacy of thi 17");
  // This label has eighteen characters and breaks at its last space, not the first. The next one
  // is longer but has no space, so it stays whole.
  EXPECT_EQ(UserConsentLocalization::BreakLongLabel("Privacy policy 018"), "Privacy policy\n018");
  EXPECT_EQ(UserConsentLocalization::BreakLongLabel("Datenschutzerklärungen"), "Datenschutzerklärungen");
  EXPECT_EQ(UserConsentLocalization::BreakLongLabel(" short "), "short");
}

TEST(UnicodeToKruti, ConvertsTheTellingRows) {
  EXPECT_EQ(UnicodeToKruti::Convert("कि"), "fd");
  // Single quotes alternate between an opening and a closing sign: the first and third become ^,
  // the second *.
  EXPECT_EQ(UnicodeToKruti::Convert("a'b'c'd"), "a^b*c^d");
  EXPECT_EQ(UnicodeToKruti::Convert("\"x\""), "ßÛÞ");
  EXPECT_EQ(UnicodeToKruti::Convert("आ"), "vk");
  EXPECT_EQ(UnicodeToKruti::Convert("क्ष"), "{k");
  EXPECT_EQ(UnicodeToKruti::Convert("त्र"), "=");
  EXPECT_EQ(UnicodeToKruti::Convert("।"), "A");
  // The short i goes before the whole conjunct; a reph goes after the syllable it sits on.
  EXPECT_EQ(UnicodeToKruti::Convert("स्कि"), "fLd");
  EXPECT_EQ(UnicodeToKruti::Convert("कर्म"), "deZ");
  // Unusual input never stops the conversion.
  EXPECT_NO_THROW(UnicodeToKruti::Convert("ि"));
  EXPECT_NO_THROW(UnicodeToKruti::Convert("र्र्र्"));
  EXPECT_EQ(UnicodeToKruti::Table().back().second, "~");
}

TEST(ArabicShaper, JoinsLettersAndReversesForDisplay) {
  using engine::Utf8::Decode;
  // beh-beh-beh: initial, medial, final
  EXPECT_EQ(engine::ArabicShaper::Shape(U"\u0628\u0628\u0628"), (std::u32string{0xFE91, 0xFE92, 0xFE90}));
  // lam + alef is one ligature; alef does not join forward, so the beh after it stands alone
  EXPECT_EQ(engine::ArabicShaper::Shape(U"\u0644\u0627\u0628"), (std::u32string{0xFEFB, 0xFE8F}));
  engine::ArabicShaper::Options labels;
  labels.showTashkeel = false;
  labels.useHinduNumbers = true;
  // display order reversed, digits as Eastern Arabic digits in reading order, diacritics gone
  EXPECT_EQ(Decode(engine::ArabicShaper::Fix("\u0628\u064E\u0628 12", labels)),
            (std::u32string{0x0661, 0x0662, U' ', 0xFE90, 0xFE91}));
  engine::ArabicShaper::Options mixed;
  mixed.rtl = true;
  // The Latin run keeps its letter and word order and only changes sides with the beh, which
  // stands alone and so takes its isolated form.
  EXPECT_EQ(Decode(engine::ArabicShaper::Fix("\u0628 Orvane Games", mixed)),
            Decode("Orvane Games ") + std::u32string{0xFE8F});
}

// The text is cut before the space in front of each marker, so the later pieces keep a leading
// space. The three pieces are then stacked last to first.
TEST(ArabicDescription, BreaksAroundThePublisherAndTheTahThenReversesTheLines) {
  EXPECT_EQ(UserConsentLanguage::ArrangeArabicDescription("ab Orvane cd \xEF\xBB\x81xy"),
            " \xEF\xBB\x81xy\n Orvane cd\nab");
  // without markers the text stays whole
  EXPECT_EQ(UserConsentLanguage::ArrangeArabicDescription("plain"), "plain");
}

}  // namespace
