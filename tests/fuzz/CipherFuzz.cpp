// Base64 and the DES cipher of the stored files, on any bytes.
#include <cstdint>

#include "core/save/DES.h"
#include "engine/platform/Crypto.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Setup();
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string_view key = "8bytekey";

  // Bytes that fail to decode are skipped. The round trip compares decoded bytes, not the Base64
  // text.
  if (const auto decoded = engine::Base64Decode(bytes))
    fuzz::Check(engine::Base64Decode(engine::Base64Encode(*decoded)) == decoded, "Base64 round trip");
  (void)engine::DesCbcDecrypt(bytes, key);
  (void)DES::DecryptFromBase64(bytes, key);

  // Encryption must accept whatever the input holds, even nothing, and give it back unchanged.
  const std::string sealed = DES::EncryptToBase64(bytes, key);
  fuzz::Check(DES::DecryptFromBase64(sealed, key) == std::optional<std::string>(std::string(bytes)),
              "DES round trip");
  // Reached only when both checks held, since a failed one aborts.
  return 0;
}
