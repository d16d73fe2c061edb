/*
 * Decides permission questions from the SDK level first and the platform's own answer second.
 */
#include "services/platform/AndroidUtilities.h"

bool AndroidUtilities::IsLocationPermissionGranted() {
  return PermissionGranted(AndroidPermissions::LOCATION);
}

bool AndroidUtilities::PermissionGranted(std::string_view permission) {
  // Before runtime permissions everything is granted at install.
  if (GetSDKLevel() < RUNTIME_PERMISSIONS_MIN_SDK_LEVEL) return true;
  // An empty callback counts as a refusal.
  return platform.checkSelfPermission && platform.checkSelfPermission(permission) == PERMISSION_GRANTED;
}

int AndroidUtilities::GetSDKLevel() const {
  // Without a callback the level is 0, below 23, so PermissionGranted answers true.
  return platform.sdkLevel ? platform.sdkLevel() : 0;
}
