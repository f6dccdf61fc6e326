#include <climits>

#include "crypto/aes_ecb.h"
#include "support/peer.h"
#include "support/sandbox.h"

namespace {

const std::string kKey = "0123456789abcdef";

std::optional<std::string> Apply(decltype(&AesEncrypt) function, const std::string& key,
                                 const std::string& in) {
  unsigned char* out = nullptr;
  int length = 0;
  if (!function(key.size(), BytesOf(key), BytesOf(in), in.size(), &out, &length)) return {};
  return Take(out, length);
}

TEST(Aes, GivesTheExamplesOfFips197) {
  const std::string key = Unhex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string plain = Unhex("00112233445566778899aabbccddeeff");
  const std::map<int, std::string> ciphers = {{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                              {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                              {32, "8ea2b7ca516745bfeafc49904b496089"}};
  for (const auto& [keySize, cipher] : ciphers) {
    KAES aes(keySize, BytesOf(key));
    std::string block = plain;
    aes.Cipher(BytesOf(block), BytesOf(block));
    EXPECT_EQ(peer::Hex(block), cipher);
    aes.InvCipher(BytesOf(block), BytesOf(block));
    EXPECT_EQ(block, plain);
  }
}

TEST(Aes, AgreesWithLibcryptoForBothPaddings) {
  for (size_t length = 0; length < 200; ++length) {
    const std::string key = RandomBytes(1000 + length).substr(0, 16 + length % 3 * 8);
    const std::string plain = RandomBytes(length);
    const std::string zeros = peer::AesEncrypt(key, plain);
    ASSERT_EQ(Apply(AesEncrypt, key, plain), zeros);
    ASSERT_EQ(Apply(AesDecrypt, key, zeros), plain);

    const size_t count = 16 - length % 16;
    const std::string padded = peer::AesEncrypt(key, plain + std::string(count, count));
    ASSERT_EQ(Apply(AesEncryptPadded, key, plain), padded);
    ASSERT_EQ(Apply(AesDecryptPadded, key, padded), plain);
  }
}

TEST(Aes, DecryptionDropsTrailingZerosAndAPartialBlock) {
  EXPECT_EQ(Apply(AesDecrypt, kKey, peer::AesEncrypt(kKey, "a\0b\0\0"s) + "rest"), "a\0b"s);
  EXPECT_EQ(Apply(AesDecrypt, kKey, peer::AesEncrypt(kKey, std::string(32, '\0'))), "");
}

TEST(Aes, RefusesWhatItCannotDo) {
  const auto endingIn = [](char last) { return peer::AesEncrypt(kKey, std::string(32, last)); };
  for (const std::string& in : {""s, endingIn(0), endingIn(17), endingIn(1) + "x"}) {
    EXPECT_EQ(Apply(AesDecryptPadded, kKey, in), std::nullopt);
  }
  for (const size_t keySize : {0, 15, 64}) {
    EXPECT_EQ(Apply(AesEncrypt, RandomBytes(keySize), "text"), std::nullopt);
    EXPECT_EQ(Apply(AesDecrypt, RandomBytes(keySize), kKey), std::nullopt);
  }
  for (const int length : {-1, INT_MAX}) {
    EXPECT_EQ(AesEncrypt(16, BytesOf(kKey), nullptr, length, nullptr, nullptr), 0);
  }
  std::string block = kKey;
  KAES().Cipher(BytesOf(block), BytesOf(block));
  EXPECT_EQ(block, std::string(16, '\0'));
}

TEST(AesTextForm, IsAHeaderAndUppercaseDigits) {
  const std::map<size_t, std::string> headers = {
      {1, "10000000"}, {15, "f0000000"}, {16, "10000000"}, {26, "1a000000"}};
  for (const auto& [length, header] : headers) {
    const std::string text = RandomBytes(length);
    const std::string lowercase = peer::Hex(peer::AesEncrypt(kKey, text));
    std::string digits = lowercase;
    for (char& c : digits) c = std::toupper(c);

    char* form = nullptr;
    ASSERT_EQ(AesEncryptHex(16, BytesOf(kKey), text.c_str(), &form), 1);
    EXPECT_EQ(Take(form), header + digits);
    for (const std::string& in : {header + digits, "ignored!" + lowercase + "a"}) {
      unsigned char* plain = nullptr;
      ASSERT_EQ(AesDecryptHex(16, BytesOf(kKey), in.c_str(), &plain), 1);
      EXPECT_EQ(Take(plain, length + 1), text + '\0');
    }
  }
}

TEST(AesTextForm, ShortTextsAndTheAmbiguousHeader) {
  unsigned char* plain = nullptr;
  EXPECT_EQ(AesDecryptHex(16, BytesOf(kKey), "1234567", &plain), 0);
  EXPECT_EQ(AesDecryptHex(16, BytesOf(kKey), "123456789", &plain), 1);
  EXPECT_EQ(plain, nullptr);
  EXPECT_EQ(AesDecryptHex(16, BytesOf(kKey), "12345678AB", &plain), 1);
  EXPECT_EQ(Take(plain, 2), "\0\0"s);

  const std::map<unsigned int, unsigned int> readBack = {
      {0, 0}, {16, 1}, {26, 26}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (const auto& [written, expected] : readBack) {
    char header[9];
    unsigned int length;
    KAES::WriteLengthHeader(header, written);
    KAES::ReadLengthHeader(header, &length);
    EXPECT_EQ(length, expected);
  }
  EXPECT_EQ(KAES::NibbleToHexChar(15), 'F');
  EXPECT_EQ(KAES::NibbleToHexChar(16), '\0');
}

}  // namespace
