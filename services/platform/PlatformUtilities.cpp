/*
 * Forwards platform questions to one shared implementation, which is created on first use.
 */
#include "services/platform/PlatformUtilities.h"

#include "services/platform/AndroidUtilities.h"

std::shared_ptr<IPlatformUtilities>& PlatformUtilities::Current() {
  std::shared_ptr<IPlatformUtilities>& current = _platformUtilities;
  if (!current) current = std::make_shared<AndroidUtilities>();
  return current;
}

bool PlatformUtilities::IsLocationPermissionGranted() {
  return Current()->IsLocationPermissionGranted();
}

void PlatformUtilities::Use(std::shared_ptr<IPlatformUtilities> utilities) {
  // Null leaves the current implementation in place, so Current() can be dereferenced without a
  // check.
  if (utilities) Current() = std::move(utilities);
}
