/*
 * Checks how the location permission is decided, first with a platform made of lambdas and then
 * through the shared PlatformUtilities entry point. The lambdas stand in for the device's SDK
 * level and the activity's answer, so no device is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/platform/AndroidUtilities.h"
#include "services/platform/NullPlatformUtilities.h"
#include "services/platform/PlatformUtilities.h"

namespace {

// Below SDK level 23 permissions come with the install and the activity is never asked; from 23 on the
// activity's answer decides (0 granted, -1 denied).
TEST(PlatformUtilities, TheLocationPermissionFollowsTheSdkLevelAndTheActivityAnswer) {
  struct Case {
    int sdk;
    int answer;
    bool granted;
    bool asked;
  };
  for (const Case& c : {Case{19, -1, true, false}, Case{22, -1, true, false}, Case{23, 0, true, true},
                        Case{23, -1, false, true}, Case{33, 0, true, true}, Case{33, -1, false, true}}) {
    // Stays empty unless the permission check runs, which is how the test tells "never asked" from
    // "asked and granted".
    std::string askedFor;
    AndroidUtilities::Platform platform;
    platform.sdkLevel = [&c] { return c.sdk; };
    platform.checkSelfPermission = [&](std::string_view permission) {
      askedFor = permission;
      return c.answer;
    };
    AndroidUtilities utilities(platform);
    EXPECT_EQ(utilities.IsLocationPermissionGranted(), c.granted) << "sdk " << c.sdk;
    EXPECT_EQ(askedFor, c.asked ? "android.permission.ACCESS_FINE_LOCATION" : "") << "sdk " << c.sdk;
  }
}

TEST(PlatformUtilities, TheDesktopAnswersGrantedAndTheEmptyOneDenied) {
  EXPECT_EQ(AndroidUtilities().GetSDKLevel(), 0);
  // Has to come before Use, which replaces the implementation answering this same static call.
  EXPECT_TRUE(PlatformUtilities::IsLocationPermissionGranted());
  PlatformUtilities::Use(std::make_shared<NullPlatformUtilities>());
  EXPECT_FALSE(PlatformUtilities::IsLocationPermissionGranted());
}

}  // namespace
