/*
 * Checks DES in CBC mode and Base64 against known answers, round trips and malformed input. The
 * crypto_detail functions work on whole blocks with a separate IV and add no padding;
 * DesCbcEncrypt and DesCbcDecrypt pad the text and use the key as IV. Tests use the block level to
 * build input that the padded level would not produce itself.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

std::string Hex(std::string_view bytes) {
  static const char* DIGITS = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += DIGITS[c >> 4];
    hex += DIGITS[c & 15];
  }
  return hex;
}

// Takes digits in pairs and ignores an odd one at the end; a pair such as "zz" makes std::stoi
// throw.
std::string Unhex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

const std::string KEY = "Tumb1eK!";

TEST(DesCbc, ClassicVectorWithSeparateIv) {
  const std::string key = Unhex("0123456789abcdef");
  const std::string iv = Unhex("1234567890abcdef");
  const std::string plain = "Now is the time for all ";
  const std::string cipher = "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6";

  auto encrypted = crypto_detail::DesCbcEncryptBlocks(plain, key, iv);
  ASSERT_TRUE(encrypted);
  EXPECT_EQ(Hex(*encrypted), cipher);
  auto decrypted = crypto_detail::DesCbcDecryptBlocks(Unhex(cipher), key, iv);
  ASSERT_TRUE(decrypted);
  EXPECT_EQ(*decrypted, plain);

  // Five bytes are not a whole block, and seven bytes are not a whole key; either must fail.
  EXPECT_FALSE(crypto_detail::DesCbcEncryptBlocks("short", key, iv));
  EXPECT_FALSE(crypto_detail::DesCbcEncryptBlocks(plain, key.substr(0, 7), iv));
}

// Reference cipher texts made with another DES implementation, key = IV = the key text.
TEST(DesCbc, PaddedKnownAnswersWithKeyAsIv) {
  struct Case {
    std::string plain;
    std::string cipherHex;
  };
  // Padding is always added: empty text becomes one block, and eight characters become two.
  const Case cases[] = {
      {"", "5bc7940ce4c9b5f3"},
      {"hello", Hex(*Base64Decode("w92oiFEdbUY="))},
      {"12345678", "93e815e1698d9da429d1cbb5a26aa642"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(Hex(DesCbcEncrypt(c.plain, KEY)), c.cipherHex);
    auto plain = DesCbcDecrypt(Unhex(c.cipherHex), KEY);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, c.plain);
  }
}

TEST(DesCbc, RoundTripsEveryLengthAroundTheBlocks) {
  for (size_t length = 0; length <= 25; ++length) {
    std::string plain;
    // The values pass 127 from i = 4 on (149), so bytes with the high bit set are covered too.
    for (size_t i = 0; i < length; ++i) plain += static_cast<char>(i * 37 + 1);
    const std::string cipher = DesCbcEncrypt(plain, KEY);
    // A full block gains another block of padding: length 7 gives 8 bytes, length 8 gives 16.
    EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8) << length;
    auto back = DesCbcDecrypt(cipher, KEY);
    ASSERT_TRUE(back) << length;
    EXPECT_EQ(*back, plain);
  }
}

TEST(DesCbc, RejectsBadLengthsAndPadding) {
  const std::string good = DesCbcEncrypt("some record", KEY);
  EXPECT_FALSE(DesCbcDecrypt("", KEY));
  EXPECT_FALSE(DesCbcDecrypt(good.substr(0, 7), KEY));
  EXPECT_FALSE(DesCbcDecrypt(good + "x", KEY));

  // Last plain blocks whose padding is wrong: zero, larger than a block, and not all the same byte.
  const std::string badTails[] = {std::string("1234567\0", 8), "1234567\x09", "123456\x03\x02",
                                  "\x07\x07\x07\x07\x07\x07\x06\x07"};
  for (const std::string& tail : badTails) {
    // Encrypting whole blocks without padding keeps the cipher text well formed, so the tail alone
    // can cause the rejection. In the last tail the final 7 asks for seven equal bytes, but a 6
    // stands among them.
    auto cipher = crypto_detail::DesCbcEncryptBlocks("ABCDEFGH" + tail, KEY, KEY);
    ASSERT_TRUE(cipher);
    EXPECT_FALSE(DesCbcDecrypt(*cipher, KEY)) << Hex(tail);
  }
}

TEST(DesCbc, WrongSizedKeyFailsWithoutLoggingIt) {
  test::LogCapture log;
  const std::string key = "Secret7";
  // An empty result can only mean failure, since even empty text encrypts to eight bytes.
  EXPECT_EQ(DesCbcEncrypt("data", key), "");
  EXPECT_FALSE(DesCbcDecrypt(DesCbcEncrypt("data", KEY), key));
  // One error comes from each call with the short key; the inner encryption with KEY logs none.
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_FALSE(log.Mentions(key));
}

TEST(Base64, Rfc4648VectorsBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, plain);
  }
}

TEST(Base64, EveryByteRoundTripsOnOneLine) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  const std::string encoded = Base64Encode(bytes);
  // The 256 bytes become 344 characters, longer than the 76 at which MIME encoders break lines.
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
  EXPECT_NE(encoded.find('+'), std::string::npos);
  EXPECT_NE(encoded.find('/'), std::string::npos);
  EXPECT_EQ(Base64Decode(encoded), bytes);
}

TEST(Base64, RejectsBadCharactersAndPadding) {
  // One byte fills 12 bits of two characters, so the low four bits of the second must be zero: 'g'
  // is 32, while 'h' is 33 and leaves a bit over. Missing padding, padding in the middle and the
  // URL alphabet are refused as well.
  const char* bad[] = {"Zg",    "Zg=",    "Z===",     "====",     "Zh==",  // stray bits in the last char
                       "Zm9v!", "Zm9v-_", "Zg==Zg==", "Zm9vYg=a", "Zm9"};
  for (const char* text : bad) EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(Base64, SkipsWhiteSpaceAsTextEditorsLeaveIt) {
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\n"), "foobar");
}

}  // namespace
}  // namespace engine
