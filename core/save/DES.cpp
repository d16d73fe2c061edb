/*
 * Joins the engine's cipher and Base64 functions into one text format. Encryption runs before
 * encoding, and reading undoes the two steps in reverse order.
 */
#include "core/save/DES.h"

#include "engine/platform/Crypto.h"

std::string DES::EncryptToBase64(std::string_view message, std::string_view key) {
  return engine::Base64Encode(Encrypt(message, key));
}

std::string DES::Encrypt(std::string_view messageBytes, std::string_view passwordBytes) {
  return engine::DesCbcEncrypt(messageBytes, passwordBytes);
}

std::optional<std::string> DES::DecryptFromBase64(std::string_view base64, std::string_view key) {
  const auto bytes = engine::Base64Decode(base64);
  // Text that cannot be decoded stops here; a cipher failure is passed on by the decrypt call in
  // the same empty form.
  if (!bytes) return std::nullopt;
  return Decrypt(*bytes, key);
}

std::optional<std::string> DES::Decrypt(std::string_view encryptedMessageBytes,
                                        std::string_view passwordBytes) {
  return engine::DesCbcDecrypt(encryptedMessageBytes, passwordBytes);
}
