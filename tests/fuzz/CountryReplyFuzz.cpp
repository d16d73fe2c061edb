// The geo-IP service's answer, as the consent flow reads its country.
#include <cstdint>

#include "services/consent/UserConsentManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Setup();
  (void)UserConsentManager::ReadCountryCode(std::string(fuzz::Bytes(data, size)));
  return 0;
}
