/*
 * A platform that answers the location question with a fixed no.
 */
#pragma once

#include "services/platform/IPlatformUtilities.h"

class NullPlatformUtilities : public IPlatformUtilities {
 public:
  bool IsLocationPermissionGranted() override { return false; }
};
