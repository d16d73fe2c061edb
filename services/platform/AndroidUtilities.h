#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/platform/IPlatformUtilities.h"

// The runtime-permission check. This build has no Android runtime: the SDK level and the activity's
// permission answer come from a stand-in that answers as a desktop does (SDK level 0, so everything
// counts as granted at install); tests give it other answers.
class AndroidUtilities : public IPlatformUtilities {
 public:
  static constexpr int RUNTIME_PERMISSIONS_MIN_SDK_LEVEL = 23;
  static constexpr int PERMISSION_GRANTED = 0;

  struct AndroidPermissions {
    static constexpr std::string_view LOCATION = "android.permission.ACCESS_FINE_LOCATION";
  };

  // The platform as the permission check sees it.
  struct Platform {
    std::function<int()> sdkLevel = [] { return 0; };
    std::function<int(std::string_view permission)> checkSelfPermission = [](std::string_view) { return -1; };
  };

  AndroidUtilities() = default;
  explicit AndroidUtilities(Platform platform) : platform(std::move(platform)) {}

  bool IsLocationPermissionGranted() override;
  bool PermissionGranted(std::string_view permission);
  // The desktop has no activity; it answers the same way every time.
  std::string CurrentActivity() const { return {}; }
  int GetSDKLevel() const;

 private:
  Platform platform;
};
