#include <gtest/gtest.h>

#include "CoreSceneFixture.h"
#include "core/Globals.h"
#include "engine/platform/Device.h"

namespace {

class GlobalsHolder : public coretest::CoreSceneFixture {
 protected:
  GlobalsHolder() {
    Globals::ResetForTests();
    Globals::ResetSwitchesForTests();
  }
  ~GlobalsHolder() override {
    Globals::services = {};
    engine::Device::SetLanguageOverride(std::nullopt);
  }
};

TEST_F(GlobalsHolder, HouseAdsStartWith45ThenTheIdFollowsTheDeviceLanguage) {
  for (auto [language, id] : {std::pair{"pl-PL", 82}, std::pair{"de-DE", 83}}) {
    Globals::ResetForTests();
    engine::Device::SetLanguageOverride(language);
    int startedWith = 0;
    Globals::services.startHouseAdsClient = [&startedWith](int applicationId) {
      startedWith = applicationId;
    };
    Globals* globals = Globals::instance();
    ASSERT_NE(globals, nullptr);
    EXPECT_EQ(startedWith, 45);
    EXPECT_EQ(globals->applicationId, id) << language;
    EXPECT_FALSE(globals->iapEnabled);
    EXPECT_TRUE(globals->rateAppLink.empty());
    GetScene().Destroy(&globals->Object());
    Frames(1);
  }
}

TEST_F(GlobalsHolder, OnlyTurningAdvertisingOffTakesTheBannerDown) {
  int dismissed = 0;
  Globals::services.dismissBannerAd = [&dismissed] { ++dismissed; };
  Globals* globals = Globals::instance();
  globals->AllowAds(true);
  EXPECT_EQ(dismissed, 0);
  globals->AllowAds(false);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(Globals::AdsAllowed());
  EXPECT_FALSE(globals->gameData.has_value());
}

}  // namespace
