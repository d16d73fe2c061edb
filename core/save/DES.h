#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored files' cipher: DES-CBC-PKCS7 with key = IV = the key text's 8 ASCII bytes, as Base64 text.
class DES {
 public:
  static std::string EncryptToBase64(std::string_view message, std::string_view key);
  static std::string Encrypt(std::string_view messageBytes, std::string_view passwordBytes);
  // Nothing when the text is not Base64 of a whole cipher text with good padding.
  static std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key);
  static std::optional<std::string> Decrypt(std::string_view encryptedMessageBytes,
                                            std::string_view passwordBytes);
};
