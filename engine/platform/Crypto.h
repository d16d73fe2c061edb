#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// DES-CBC with PKCS7 padding; key and IV are both the 8 ASCII bytes of the key text.
// A key that is not 8 bytes gives an empty cipher text (and an error in the log; the key is never logged).
std::string DesCbcEncrypt(std::string_view plain, std::string_view key8);
// Nothing on a key that is not 8 bytes, a length that is not a positive multiple of 8, or bad padding.
std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8);

// Standard alphabet, padded, one line.
std::string Base64Encode(std::string_view bytes);
// Nothing on a character outside the alphabet, missing or misplaced padding, or stray bits; white space is
// skipped. Never throws.
std::optional<std::string> Base64Decode(std::string_view text);

namespace crypto_detail {

// Raw DES-CBC over whole blocks with a separate IV, no padding; nothing when the sizes are wrong.
std::optional<std::string> DesCbcEncryptBlocks(std::string_view blocks, std::string_view key8,
                                               std::string_view iv8);
std::optional<std::string> DesCbcDecryptBlocks(std::string_view blocks, std::string_view key8,
                                               std::string_view iv8);

}  // namespace crypto_detail

}  // namespace engine
