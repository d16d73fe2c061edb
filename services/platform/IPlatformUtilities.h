#pragma once

// What the game may ask of the platform it runs on.
class IPlatformUtilities {
 public:
  virtual ~IPlatformUtilities() = default;
  virtual bool IsLocationPermissionGranted() = 0;
};
