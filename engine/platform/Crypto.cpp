/*
 * Encrypts and decrypts byte strings with DES in CBC mode and converts bytes to and from Base64,
 * on top of nettle. Encryption pads the text to whole blocks and hands it to the shared block
 * routine; decryption runs the same routine the other way and then checks and strips the padding.
 * The block routine checks its sizes before nettle sees any pointer. The functions keep no state
 * between calls, and the Base64 pair does not depend on the DES part.
 */
#include "engine/platform/Crypto.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstdint>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {
namespace {

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* Bytes(std::string& text) {
  return reinterpret_cast<std::uint8_t*>(text.data());
}

// Empty input passes, as 0 is a multiple of 8; DesCbcDecrypt turns it away itself.
bool SizesFit(std::string_view blocks, std::string_view key8, std::string_view iv8) {
  return key8.size() == DES_KEY_SIZE && iv8.size() == DES_BLOCK_SIZE && blocks.size() % DES_BLOCK_SIZE == 0;
}

// nettle reports weak keys but still builds their schedule, which is what the files were written with.
des_ctx KeySchedule(std::string_view key8) {
  des_ctx ctx;
  des_set_key(&ctx, Bytes(key8));
  return ctx;
}

// nettle's CBC functions pass the cipher context as an untyped pointer; this adapter restores the
// type without casting a function pointer.
void EncryptBlock(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

void DecryptBlock(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// The last byte tells how many bytes to drop, and each of them must hold that same number. A block
// ending in 3, 3, 3 loses three bytes and leaves five.
std::optional<std::string> Unpad(std::string padded) {
  if (padded.empty()) return std::nullopt;
  const auto count = static_cast<std::uint8_t>(padded.back());
  // Zero never occurs, because padding is at least one byte long. The size test keeps the loop's
  // start from wrapping below zero.
  if (count == 0 || count > DES_BLOCK_SIZE || count > padded.size()) return std::nullopt;
  for (size_t i = padded.size() - count; i < padded.size(); ++i) {
    if (static_cast<std::uint8_t>(padded[i]) != count) return std::nullopt;
  }
  padded.resize(padded.size() - count);
  return padded;
}

}  // namespace

namespace crypto_detail {

namespace {
std::optional<std::string> DesCbcBlocks(std::string_view blocks, std::string_view key8, std::string_view iv8,
                                        bool encrypt) {
  if (!SizesFit(blocks, key8, iv8)) return std::nullopt;
  const des_ctx ctx = KeySchedule(key8);
  // A copy, because nettle overwrites the IV with the last cipher block as it chains, and the
  // caller's bytes are read-only.
  std::uint8_t iv[DES_BLOCK_SIZE];
  std::memcpy(iv, iv8.data(), DES_BLOCK_SIZE);
  std::string out(blocks.size(), '\0');
  if (encrypt) {
    cbc_encrypt(&ctx, EncryptBlock, DES_BLOCK_SIZE, iv, blocks.size(), Bytes(out), Bytes(blocks));
  } else {
    cbc_decrypt(&ctx, DecryptBlock, DES_BLOCK_SIZE, iv, blocks.size(), Bytes(out), Bytes(blocks));
  }
  return out;
}
}  // namespace

std::optional<std::string> DesCbcEncryptBlocks(std::string_view blocks, std::string_view key8,
                                               std::string_view iv8) {
  return DesCbcBlocks(blocks, key8, iv8, true);
}

std::optional<std::string> DesCbcDecryptBlocks(std::string_view blocks, std::string_view key8,
                                               std::string_view iv8) {
  return DesCbcBlocks(blocks, key8, iv8, false);
}

}  // namespace crypto_detail

std::string DesCbcEncrypt(std::string_view plain, std::string_view key8) {
  if (key8.size() != DES_KEY_SIZE) {
    Log::Error("DES key text must be 8 bytes");
    return {};
  }
  // From 1 to 8: five bytes get three more, and a text of exactly eight gets a whole extra block.
  // The last byte is thus a count in every case, which Unpad relies on.
  const size_t count = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  std::string padded(plain);
  padded.append(count, static_cast<char>(count));
  // The result can be dereferenced unchecked: the key length was tested above and the padding made
  // the length a multiple of 8.
  return *crypto_detail::DesCbcEncryptBlocks(padded, key8, key8);
}

std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8) {
  if (key8.size() != DES_KEY_SIZE) {
    Log::Error("DES key text must be 8 bytes");
    return std::nullopt;
  }
  if (cipher.empty()) return std::nullopt;
  auto padded = crypto_detail::DesCbcDecryptBlocks(cipher, key8, key8);
  if (!padded) return std::nullopt;
  return Unpad(std::move(*padded));
}

std::string Base64Encode(std::string_view bytes) {
  // Four characters for each started group of three bytes, with no terminator: 4 bytes need 8
  // characters.
  std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(out.data(), bytes.size(), Bytes(bytes));
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  // An upper bound, since padding and white space yield no bytes; the string is cut to the real
  // length at the end.
  std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
  size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, Bytes(out), text.size(), text.data())) return std::nullopt;
  // Fails when the text stops in the middle of a group, which the update step alone does not
  // report.
  if (!base64_decode_final(&ctx)) return std::nullopt;
  out.resize(length);
  return out;
}

}  // namespace engine
