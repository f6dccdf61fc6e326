#include "crypto/des.h"

#include <openssl/des.h>

#include "support/peer.h"
#include "support/sandbox.h"

namespace {

std::optional<std::string> Encrypt(const std::string& key, const std::string& data) {
  char* out = nullptr;
  if (!DesEncryptHex(key.c_str(), BytesOf(data), data.size(), &out)) return {};
  return Take(out);
}

// With the terminator, which the length counts.
std::optional<std::string> Decrypt(const std::string& key, const std::string& digits) {
  char* out = nullptr;
  int size = 0;
  if (!DesDecryptHex(key.c_str(), digits.c_str(), &out, &size)) return {};
  return std::string(std::unique_ptr<char[]>(out).get(), size);
}

TEST(Des, GivesThePublishedVectors) {
  // The ECB example of FIPS 81, and two known answers of NIST SP 800-17.
  const struct {
    std::string key, plain, cipher;
  } vectors[] = {
      {"0123456789abcdef", peer::Hex("Now is the time for all "),
       "3FA40E8A984D48156A271787AB8883F9893D51EC4B563B53"},
      {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
      {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
  };
  for (const auto& [key, plain, cipher] : vectors) {
    EXPECT_EQ(Encrypt(Unhex(key), Unhex(plain)), cipher);
    EXPECT_EQ(Decrypt(Unhex(key), cipher), std::string(Unhex(plain).c_str()) + '\0');
  }
}

TEST(Des, AgreesWithLibcryptoForKeysAndDataOfAnyLength) {
  for (const size_t length : {0, 1, 7, 8, 9, 16, 21, 4096}) {
    const std::string key = RandomBytes(length % 11);
    const std::string data = RandomBytes(length);
    DES_cblock keyBlock = {};
    key.copy(reinterpret_cast<char*>(keyBlock), 8);
    DES_key_schedule schedule;
    DES_set_key_unchecked(&keyBlock, &schedule);
    std::string cipher = data + std::string(-length % 8, '\0');
    for (size_t at = 0; at < cipher.size(); at += 8) {
      auto* block = reinterpret_cast<DES_cblock*>(&cipher[at]);
      DES_ecb_encrypt(block, block, &schedule, DES_ENCRYPT);
    }
    EXPECT_EQ(Unhex(Encrypt(key, data).value()), cipher) << length;
    EXPECT_EQ(Decrypt(key, peer::Hex(cipher)), data + '\0') << length;
  }
}

TEST(Des, DigitsThatEndInsideABlockGiveOnlyTheirBytes) {
  const std::string digits = Encrypt("key", "12345678abcdefgh").value();
  const std::string plain = Decrypt("key", digits.substr(0, 17)).value();
  EXPECT_THAT(plain, testing::StartsWith("12345678"));
  EXPECT_EQ(plain.size(), 11u);
}

TEST(Des, SlotsAreIndependentAndTheAccessorsShowTheLastBlock) {
  CDes des;
  des.InitializeKey(Unhex("0123456789abcdef").c_str(), 1);
  des.InitializeKey("other", 0);
  des.EncryptData(BytesOf("Now is the time "), 16, 1);
  EXPECT_STREQ(des.GetCipherHex(), "6A271787AB8883F9");
  EXPECT_EQ(std::stoull(des.GetCipherBitText(), nullptr, 2), 0x6A271787AB8883F9u);
  EXPECT_EQ(des.GetCipherBlock()[7], 0xF9);
  des.DecryptData(des.GetCipherBuffer(), 10, 1);
  EXPECT_STREQ(reinterpret_cast<char*>(des.GetPlainBuffer()), "Now is the");
  EXPECT_STREQ(des.GetPlainBlockText(), "he time ");
}

TEST(Des, RefusesLengthsAndSlotsBeyondItsLimits) {
  EXPECT_EQ(Encrypt("key", std::string(4097, 'a')), std::nullopt);
  EXPECT_EQ(Decrypt("key", std::string(8193, 'a')), std::nullopt);

  const std::string data(8192, 'a');
  CDes des;
  des.InitializeKey("key", 2);
  des.EncryptData(BytesOf(data), 8185, 0);
  des.EncryptData(BytesOf(data), 8, -1);
  des.DecryptData(BytesOf(data), 8192, 0);
  des.DecryptBlock(BytesOf(data), 2);
  EXPECT_STREQ(des.GetCipherHex(), "0000000000000000");
  EXPECT_STREQ(des.GetPlainBlockText(), "");

  des.EncryptData(BytesOf(data), 8184, 0);
  des.DecryptData(des.GetCipherBuffer(), 8191, 0);
  EXPECT_EQ(des.GetPlainBuffer()[8183], 'a');
}

}  // namespace
