/*
 * Turns the text of a stored file back into its plain content for the tests. Base64Decode yields
 * the raw bytes, and DesCbcDecrypt takes them eight at a time through Load64, Block and Store64.
 * Block derives the round keys with Subkeys and runs the rounds through Feistel, and the bit
 * reordering in these steps goes through Permute. Nothing is kept between calls, and bad input is
 * reported as an empty optional rather than an exception.
 */
#pragma once

// A textbook DES (the standard's tables, bit by bit) and Base64 decoder, written apart from the game's
// cipher so the tests can prove what the stored files hold.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

namespace des_tables {
// Entries in the permutation tables are 1-based positions counted from the most significant bit,
// as Permute expects. The first entry, 58, makes input bit 58 the top bit of the result.
inline constexpr std::array<int, 64> IP = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                           62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                           57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                           61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
// The inverse of IP: IP moves bit 58 to place 1, and entry 58 here is 1, which moves it back.
inline constexpr std::array<int, 64> FP = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                           38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                           36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                           34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
// Widens 32 bits to 48 by using the bits at the edges of each group of four twice, so neighbouring
// S-boxes share input.
inline constexpr std::array<int, 48> E = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                          12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                          22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
inline constexpr std::array<int, 32> P = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                          2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
// Multiples of 8 are absent, so the lowest bit of each key byte has no effect and 56 bits remain.
inline constexpr std::array<int, 56> PC1 = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                            10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                            63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                            14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
// Picks 48 of the 56 bits, so a round key leaves out eight bits of the rotated halves.
inline constexpr std::array<int, 48> PC2 = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                            26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                            51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The rotations add up to 28, the width of a half, so after the last round both halves are back
// where they began.
inline constexpr std::array<int, 16> SHIFTS = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
// Each box is four rows of 16 laid out flat, with values from 0 to 15 that fit in four bits.
inline constexpr int S[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};
}  // namespace des_tables

// Bit n (1 = most significant) of a width-bit value moved through a table.
template <std::size_t N>
std::uint64_t Permute(std::uint64_t in, int inWidth, const std::array<int, N>& table) {
  std::uint64_t out = 0;
  // Bits are appended from the top down, so the table's length sets the output width. With inWidth
  // 32, position 1 shifts by 31 and position 32 by 0. Each entry must lie between 1 and inWidth,
  // or the shift reads the wrong bit or is undefined.
  for (int position : table) out = (out << 1) | ((in >> (inWidth - position)) & 1u);
  return out;
}

// The round function: widen the half to 48 bits, mix in the subkey, shrink it to 32 through the
// eight boxes, then scatter the bits with P.
inline std::uint32_t Feistel(std::uint32_t right, std::uint64_t subkey) {
  const std::uint64_t mixed = Permute(right, 32, des_tables::E) ^ subkey;
  std::uint32_t out = 0;
  for (int box = 0; box < 8; ++box) {
    // Box 0 takes the top six bits (shift 42) and box 7 the lowest six (shift 0).
    const unsigned six = static_cast<unsigned>((mixed >> (42 - 6 * box)) & 0x3F);
    // The outer two bits choose the row and the middle four the column. For 37, binary 100101, the
    // row is 3 and the column 2, so entry 50 of the box is used.
    const unsigned row = ((six & 0x20) >> 4) | (six & 1);
    const unsigned column = (six >> 1) & 0xF;
    out = (out << 4) | static_cast<std::uint32_t>(des_tables::S[box][row * 16 + column]);
  }
  return static_cast<std::uint32_t>(Permute(out, 32, des_tables::P));
}

// Gives the sixteen 48-bit round keys in encryption order; Block reads them backwards to decrypt.
inline std::array<std::uint64_t, 16> Subkeys(std::uint64_t key) {
  const std::uint64_t permuted = Permute(key, 64, des_tables::PC1);
  // The 56 permuted bits are split into two 28-bit halves that rotate separately.
  std::uint32_t c = static_cast<std::uint32_t>(permuted >> 28) & 0x0FFFFFFF;
  std::uint32_t d = static_cast<std::uint32_t>(permuted) & 0x0FFFFFFF;
  std::array<std::uint64_t, 16> keys{};
  for (int round = 0; round < 16; ++round) {
    const int s = des_tables::SHIFTS[static_cast<std::size_t>(round)];
    // The half sits in a 32-bit word, so bits pushed past the 28th must be masked off after the
    // ones that wrap around are put back at the bottom.
    c = ((c << s) | (c >> (28 - s))) & 0x0FFFFFFF;
    d = ((d << s) | (d >> (28 - s))) & 0x0FFFFFFF;
    keys[static_cast<std::size_t>(round)] =
        Permute((static_cast<std::uint64_t>(c) << 28) | d, 56, des_tables::PC2);
  }
  return keys;
}

// Encrypts or decrypts one 64-bit block. The same rounds serve both directions; just the order of
// the subkeys is reversed.
inline std::uint64_t Block(std::uint64_t block, std::uint64_t key, bool decrypt) {
  const auto keys = Subkeys(key);
  const std::uint64_t permuted = Permute(block, 64, des_tables::IP);
  std::uint32_t left = static_cast<std::uint32_t>(permuted >> 32);
  std::uint32_t right = static_cast<std::uint32_t>(permuted);
  for (int round = 0; round < 16; ++round) {
    const std::uint64_t k = keys[static_cast<std::size_t>(decrypt ? 15 - round : round)];
    const std::uint32_t next = left ^ Feistel(right, k);
    left = right;
    right = next;
  }
  // The halves go back swapped, right before left. This undoes the exchange of the last round and
  // is what lets the same loop decrypt.
  return Permute((static_cast<std::uint64_t>(right) << 32) | left, 64, des_tables::FP);
}

// Reads eight bytes with the first as the most significant. The caller must make sure they exist,
// since the index is unchecked.
inline std::uint64_t Load64(std::string_view bytes, std::size_t at) {
  std::uint64_t value = 0;
  // Without the unsigned cast, bytes from 0x80 up could be sign-extended and overwrite the bits
  // already loaded.
  for (std::size_t i = 0; i < 8; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Appends the value in the byte order Load64 reads, so the two are inverses.
inline void Store64(std::string& out, std::uint64_t value) {
  for (int i = 7; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// DES-CBC with key = IV = the key text, PKCS7 padding removed; nothing when the padding is bad.
inline std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8) {
  // An empty cipher is refused here, so plain holds at least one whole block when its last byte is
  // read below.
  if (key8.size() != 8 || cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
  const std::uint64_t key = Load64(key8, 0);
  // The first block is XORed with the key itself, later ones with the cipher block before them.
  std::uint64_t chain = key;
  std::string plain;
  for (std::size_t at = 0; at < cipher.size(); at += 8) {
    const std::uint64_t block = Load64(cipher, at);
    Store64(plain, Block(block, key, true) ^ chain);
    chain = block;
  }
  // The last byte says how many bytes to drop, and each of those must hold the same number. A
  // 13-byte text is stored as 16 bytes ending in 3, 3, 3. A full block of eights follows a text
  // whose length is already a multiple of 8.
  const unsigned pad = static_cast<unsigned char>(plain.back());
  if (pad < 1 || pad > 8) return std::nullopt;
  for (std::size_t i = plain.size() - pad; i < plain.size(); ++i)
    if (static_cast<unsigned char>(plain[i]) != pad) return std::nullopt;
  plain.resize(plain.size() - pad);
  return plain;
}

// Collects six bits per character and emits a byte whenever eight are ready. "TQ==" gives 19 and
// 16, twelve bits in all, of which the top eight form 77, the letter M, and the last four are
// dropped. Characters outside the alphabet, line breaks included, make the result empty.
inline std::optional<std::string> Base64Decode(std::string_view text) {
  static constexpr std::string_view ALPHABET =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    const std::size_t value = ALPHABET.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    // Old bits run off the top of the 32-bit word, which is harmless because fewer than eight are
    // still pending at this point.
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

}  // namespace reference
