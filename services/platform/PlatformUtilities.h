#pragma once

#include <memory>

#include "core/ClassWide.h"
#include "services/platform/IPlatformUtilities.h"

class PlatformUtilities {
 public:
  static bool IsLocationPermissionGranted();
  // Tests put another implementation in place; nothing gives back the default.
  static void Use(std::shared_ptr<IPlatformUtilities> utilities);

 private:
  static std::shared_ptr<IPlatformUtilities>& Current();
  static inline ClassWide<std::shared_ptr<IPlatformUtilities>> _platformUtilities{nullptr};
};
