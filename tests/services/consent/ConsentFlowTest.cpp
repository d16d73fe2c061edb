/*
 * Drives the consent question from HandleGdpr to its end, which is either the continuation
 * callback or a pop-up waiting for a tap. The path depends on the stored "cons" value, the
 * manager's settings and the country that a local test server returns. The settings belong to a
 * shared manager, so the fixture sets them again for each test, and a test changes them and the
 * server address before it calls Start. Answers arrive over later frames, so the tests run frames
 * until one of the two outcomes shows.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/RunConfig.h"
#include "engine/ui/Text.h"
#include "services/consent/GDPRWindowController.h"
#include "tests/CaseNames.h"
#include "tests/services/ServicesTestSupport.h"

using namespace servicestest;

namespace {

// Canvas pixels of the pop-up's buttons.
constexpr engine::Vec2 ACCEPT{540.0f, 1452.0f};
constexpr engine::Vec2 TERMS{321.0f, 1255.0f};
constexpr engine::Vec2 PRIVACY{759.0f, 1255.0f};

class ConsentFlow : public ServicesFixture {
 protected:
  ConsentFlow() {
    UserConsentSettings& settings = Manager().Settings();
    // DE and PL are the countries that ask; the replies below are chosen against this list.
    settings.countryCodesForShowing = {"DE", "PL"};
    settings.setConsentEvenIfNotShown = false;
    settings.ignoreCountry = false;
  }
  static UserConsentManager& Manager() { return UserConsentManager::Instance(); }
  int PopupCount() { return static_cast<int>(world.scene.CountObjectsOfType<GDPRWindowController>()); }
  void Start() {
    // A counter rather than a flag, so a continuation that ran twice would show as 2. The callback
    // captures the fixture, which has to outlive the question.
    Manager().HandleGdpr([this] { ++continued; });
  }
  int continued = 0;
};

TEST_F(ConsentFlow, StoredConsentWithoutCountryQuestionGoesOnWithinTheCall) {
  GeoIpServer server(R"({"country_code":"DE"})");
  engine::RunConfig::Set("consent.geoip_url", server.Url());
  engine::KeyValueSettings::SetInt("cons", 1);
  Manager().Settings().ignoreCountry = true;
  Start();
  // Checked before any frame runs, which proves that the callback came from inside HandleGdpr. The
  // frames after it give a stray request time to reach the server, and the count must still be 0.
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(UserConsentManager::Instance().HasUserConsent());
  Frames(3);
  EXPECT_EQ(server.requests, 0);
  EXPECT_EQ(PopupCount(), 0);
}

TEST_F(ConsentFlow, ACountryThatRequiresConsentAsksAndTheAcceptStoresItOnce) {
  GeoIpServer server(R"({"ip":"1.2.3.4","country_code":"DE"})");
  engine::RunConfig::Set("consent.geoip_url", server.Url());
  Start();
  ASSERT_TRUE(FramesUntil([this] { return PopupCount() == 1; }));
  EXPECT_EQ(continued, 0);
  // The link buttons open their links and leave the question open.
  TapCanvas(TERMS);
  TapCanvas(PRIVACY);
  EXPECT_EQ(engine::Device::RecordedUrls(),
            (std::vector<std::string>{"https://tumblestrike.example/policy#terms",
                                      "https://tumblestrike.example/policy#privacy"}));
  EXPECT_EQ(PopupCount(), 1);
  EXPECT_EQ(continued, 0);
  TapCanvas(ACCEPT);
  // The tap continues the flow and stores the consent at once, while the pop-up may take up to two
  // more frames to go. The count is read again after those frames to catch a second call.
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(engine::KeyValueSettings::GetInt("cons"), 1);
  EXPECT_TRUE(UserConsentManager::Instance().HasUserConsent());
  Frames(2);
  EXPECT_EQ(PopupCount(), 0);
  EXPECT_EQ(continued, 1);
}

struct CountryCase {
  const char* name;
  const char* reply;
  bool storedConsent;
  bool expectPopup;
};

class CountryAnswers : public ConsentFlow, public ::testing::WithParamInterface<CountryCase> {};

// Exactly one outcome is expected: a pop-up with no continuation, or one continuation with no
// pop-up. Passing without a question must not grant consent, so HasUserConsent still equals what
// was stored. The server is asked once even when consent is stored, because ignoreCountry is false
// here.
TEST_P(CountryAnswers, DecideWhetherToAsk) {
  const CountryCase& c = GetParam();
  GeoIpServer server(c.reply);
  engine::RunConfig::Set("consent.geoip_url", server.Url());
  if (c.storedConsent) engine::KeyValueSettings::SetInt("cons", 1);
  Start();
  ASSERT_TRUE(FramesUntil([this] { return continued > 0 || PopupCount() > 0; }));
  EXPECT_EQ(PopupCount() == 1, c.expectPopup);
  EXPECT_EQ(continued, c.expectPopup ? 0 : 1);
  EXPECT_EQ(UserConsentManager::Instance().HasUserConsent(), c.storedConsent);
  EXPECT_EQ(server.requests, 1);
}

// Codes are compared with their case, so "de" does not match "DE" and the flow goes on. A reply
// without a country_code, or one that is not JSON, leaves the country unknown and asks. PL is
// listed, but the stored consent answers the question already.
INSTANTIATE_TEST_SUITE_P(
    Replies, CountryAnswers,
    ::testing::Values(CountryCase{"LowerCaseCode", R"({"country_code":"de"})", false, false},
                      CountryCase{"NotListed", R"({"country_code":"US"})", false, false},
                      CountryCase{"ListedWithConsent", R"({"country_code":"PL"})", true, false},
                      CountryCase{"NoCode", R"({"country":"nowhere"})", false, true},
                      CountryCase{"NotJson", "<html>busy</html>", false, true}),
    tests::ByName());

struct FailureCase {
  const char* name;
  bool configured;  // an address that does not answer in time, or none at all
  bool storedConsent;
};

class CountryQueryFails : public ConsentFlow, public ::testing::WithParamInterface<FailureCase> {};

// With no usable answer the stored consent alone decides: present, the flow goes on; absent, the
// pop-up opens.
TEST_P(CountryQueryFails, TakesTheUnknownCountryPath) {
  const FailureCase& c = GetParam();
  // Declared outside the branch so that the server lives until the test ends, and stays empty in
  // the cases with no address.
  std::unique_ptr<GeoIpServer> slow;
  if (c.configured) {
    // Its late answer would need no question: the pop-up shows the time-out was taken.
    slow = std::make_unique<GeoIpServer>(R"({"country_code":"US"})", std::chrono::milliseconds(1600));
    engine::RunConfig::Set("consent.geoip_url", slow->Url());
  }
  if (c.storedConsent) engine::KeyValueSettings::SetInt("cons", 1);
  Start();
  ASSERT_TRUE(FramesUntil([this] { return continued > 0 || PopupCount() > 0; }));
  EXPECT_EQ(PopupCount(), c.storedConsent ? 0 : 1);
  EXPECT_EQ(continued, c.storedConsent ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Failures, CountryQueryFails,
                         ::testing::Values(FailureCase{"TimeOut", true, false},
                                           FailureCase{"TimeOutWithConsent", true, true},
                                           FailureCase{"NoAddress", false, false},
                                           FailureCase{"NoAddressWithConsent", false, true}),
                         tests::ByName());

// The pop-up shows that such an address takes the same path as an unknown country, with nothing
// continued.
TEST_F(ConsentFlow, AnAddressThatIsNotHttpIsNeverFetched) {
  engine::RunConfig::Set("consent.geoip_url", "file:///etc/passwd");
  Start();
  ASSERT_TRUE(FramesUntil([this] { return PopupCount() > 0; }));
  EXPECT_EQ(continued, 0);
}

TEST_F(ConsentFlow, ConsentCanBeStoredWhereNoQuestionIsNeeded) {
  GeoIpServer server(R"({"country_code":"US"})");
  engine::RunConfig::Set("consent.geoip_url", server.Url());
  // US is not on the list, so no question is asked, yet with this setting the flow writes "cons"
  // as 1 before it continues.
  Manager().Settings().setConsentEvenIfNotShown = true;
  Start();
  ASSERT_TRUE(FramesUntil([this] { return continued > 0; }));
  EXPECT_EQ(engine::KeyValueSettings::GetInt("cons"), 1);
  EXPECT_TRUE(UserConsentManager::Instance().HasUserConsent());
}

TEST_F(ConsentFlow, TheInformationOnlyPopupStoresNothing) {
  Manager().ShowGdprWithoutConsentWithLanguage("PL-pl");
  Frames(1);
  ASSERT_EQ(PopupCount(), 1);
  auto* view = world.scene.FindObjectOfType<GDPRWindowController>();
  // The language is found although "PL-pl" has its upper and lower case the other way round from
  // "pl-PL".
  EXPECT_EQ(view->_acceptText->GetText(), "Akceptuję");
  TapCanvas(ACCEPT);
  Frames(1);
  EXPECT_EQ(PopupCount(), 0);
  // HasKey is used because a stored 0 would look the same as no value through GetInt.
  EXPECT_FALSE(engine::KeyValueSettings::HasKey("cons"));
}

TEST_F(ConsentFlow, TheManagerSaysWhichVersionStarted) {
  Manager();
  EXPECT_TRUE(log.Mentions("[Orvane User Consent Manager] 2.4 version initialized!"));
}

}  // namespace
