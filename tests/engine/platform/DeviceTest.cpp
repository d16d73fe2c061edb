/*
 * Checks what Device reports about language and network, and which links it agrees to open. Device
 * keeps its settings in static state, so the fixture switches URL opening to recording before each
 * test and clears the language override after it.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  // With recording on, OpenUrl notes the address, so a test run launches no browser.
  DeviceTest() { Device::SetRecordUrlsOnly(true); }
  ~DeviceTest() override { Device::SetLanguageOverride(std::nullopt); }
  test::LogCapture log;
};

TEST_F(DeviceTest, LanguageFromLocaleNames) {
  // The encoding after "." and the modifier after "@" are dropped, "_" becomes "-" and the region
  // is put in capitals: "pt_br.utf8" gives "pt-BR". Names that don't have this form, such as "C",
  // "e1_X" or "en_", fall back to "en-US".
  const std::pair<const char*, const char*> cases[] = {
      {"pl_PL.UTF-8", "pl-PL"},
      {"en_US", "en-US"},
      {"de_DE@euro", "de-DE"},
      {"pt_br.utf8", "pt-BR"},
      {"fr", "fr"},
      {"C", "en-US"},
      {"C.UTF-8", "en-US"},
      {"POSIX", "en-US"},
      {"", "en-US"},
      {"sr_RS.UTF-8@latin", "sr-RS"},
      {"zh-TW", "zh-TW"},
      {"e1_X", "en-US"},
      {"en_", "en-US"},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
}

TEST_F(DeviceTest, OverrideWinsOverTheLocale) {
  Device::SetLanguageOverride("ar-SA");
  EXPECT_EQ(Device::Language(), "ar-SA");
  Device::SetLanguageOverride(std::nullopt);
  // Relies on the machine that runs the test not having ar-SA as its own locale.
  EXPECT_NE(Device::Language(), "ar-SA");
}

TEST_F(DeviceTest, ReachableUnlessTurnedOff) {
  EXPECT_TRUE(Device::IsInternetReachable());
  Device::SetInternetReachable(false);
  EXPECT_FALSE(Device::IsInternetReachable());
  RunConfig::LoadFile("absent.ini");
  RunConfig::Set("net.reachable", "false");
  EXPECT_FALSE(Device::IsInternetReachable());
}

TEST_F(DeviceTest, OnlyHttpLinksAreOpened) {
  for (const char* url : {"https://example.test/terms", "HTTP://example.test/?q=1"})
    EXPECT_TRUE(Device::OpenUrl(url));
  // Refused are other schemes, an address without a host, and blanks or line breaks anywhere, even
  // a single leading space.
  for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "market://details?id=x",
                          "https://a b", "https://x\n; rm -rf ~", " https://x"}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
  // The refused links leave no record, and the accepted ones keep their order and their spelling,
  // capitals included.
  EXPECT_EQ(Device::RecordedUrls(),
            (std::vector<std::string>{"https://example.test/terms", "HTTP://example.test/?q=1"}));
  EXPECT_EQ(Device::PlatformKind(), PlatformKind::Other);
}

}  // namespace
}  // namespace engine
