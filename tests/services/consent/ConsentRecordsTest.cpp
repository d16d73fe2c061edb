/*
 * Loads the consent settings and texts from fixture files, checks the fields, then writes the
 * objects back and compares the result with the file's own text. The data root is shared by the
 * process, so it points at the fixtures only while a test runs and is put back afterwards. A field
 * that was read but not written, or written in another order or layout, fails the comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Resources.h"
#include "engine/platform/PlatformTestSupport.h"
#include "services/consent/UserConsentLocalization.h"
#include "services/consent/UserConsentSettings.h"

namespace {

// Designer records with a value other than the new one in every field.
class ConsentRecords : public ::testing::Test {
 protected:
  ConsentRecords() {
    engine::Resources::SetDataRoot(std::filesystem::path(TS_SOURCE_DIR) / "tests/data/records");
  }
  ~ConsentRecords() override { engine::Resources::SetDataRoot(previousRoot); }
  // The initializer runs before the constructor body, so this holds the root from before the
  // change; the destructor depends on it.
  std::filesystem::path previousRoot = engine::Resources::DataRoot();

  static std::string Fixture(const char* name) {
    return engine::test::ReadText(std::filesystem::path(TS_SOURCE_DIR) / "tests/data/records/Resources" /
                                  name);
  }
};

TEST_F(ConsentRecords, SettingsAndTextsReadEveryFieldAndWriteBackByteIdentical) {
  const auto settings = engine::Resources::LoadData<UserConsentSettings>("UserConsentSettings");
  ASSERT_TRUE(settings);
  // Joined into one check, so a failure tells that some flag was false but not which.
  EXPECT_TRUE(settings->ignoreIosGDPR && settings->ignoreIosATT &&
              settings->useCustomLocalizationForAndroidGDPR && settings->setConsentEvenIfNotShown &&
              settings->ignoreCountry);
  EXPECT_EQ(settings->termsLink, "https://example.test/policy#terms");
  EXPECT_EQ(settings->privacyLink, "https://example.test/policy#privacy");
  // The order is part of the check: the codes stay as listed in the file and are not sorted.
  EXPECT_EQ(settings->countryCodesForShowing, (std::vector<std::string>{"PL", "DE", "FR"}));
  EXPECT_EQ(settings->popupPrefab, "Prefabs/Consent/Popup");
  EXPECT_EQ(engine::ToJsonText(*settings), Fixture("UserConsentSettings.json"));

  const auto texts = engine::Resources::LoadData<UserConsentLocalization>("UserConsentLocalization");
  ASSERT_TRUE(texts);
  ASSERT_EQ(texts->localizations.size(), 2u);
  const UserConsentLanguage& polish = texts->localizations[0];
  EXPECT_EQ(polish.languageIso, "pl-PL");
  // The line break is a real newline in memory and has to turn back into the file's escape when
  // written.
  EXPECT_EQ(polish.GDPRDescription, "Opis\nw dwóch liniach");
  EXPECT_EQ(polish.GDPRAcceptButton, "Zgoda");
  EXPECT_EQ(polish.GDPRHeader, "Prywatność");
  EXPECT_EQ(polish.GDPRTermsButton, "Warunki");
  EXPECT_EQ(polish.GDPRPrivacyButton, "Polityka");
  EXPECT_EQ(texts->localizations[1].languageIso, "en-US");
  EXPECT_EQ(engine::ToJsonText(*texts), Fixture("UserConsentLocalization.json"));
}

}  // namespace
