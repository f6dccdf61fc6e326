#include "crypto/base64.h"
#include "crypto/url_encoding.h"
#include "support/peer.h"
#include "support/sandbox.h"

namespace {

TEST(Base64, GivesTheVectorsOfRfc4648AndAgreesWithLibcrypto) {
  const std::string everyByte = RandomBytes(4000) + '\0';
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {everyByte, peer::ToBase64(everyByte)},
  };
  for (const auto& [bytes, text] : vectors) {
    char* encoded = nullptr;
    ASSERT_EQ(Base64Encode(BytesOf(bytes), bytes.size(), &encoded), 1);
    EXPECT_EQ(Take(encoded), text);
    unsigned char* decoded = nullptr;
    int length = -1;
    ASSERT_EQ(Base64Decode(text.c_str(), &decoded, &length), 1);
    EXPECT_EQ(Take(decoded, length), bytes);
  }
}

TEST(Base64, RefusesWhatIsNotInStandardForm) {
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9\n", "Zm-_", "Zm9\xFF"}) {
    unsigned char* decoded = nullptr;
    int length = -1;
    EXPECT_EQ(Base64Decode(text, &decoded, &length), 0) << text;
    EXPECT_EQ(length, 0);
    EXPECT_EQ(decoded, nullptr);
  }
  EXPECT_EQ(Base64Encode(nullptr, 2'000'000'000, nullptr), 0);
}

TEST(UrlEncoding, EscapesAllButLettersAndDigits) {
  EXPECT_EQ(UrlEncode("aZ09 -._~+/=\xC4" JIN), "aZ09%20%2D%2E%5F%7E%2B%2F%3D%C4%E5%5C");
}

TEST(UrlEncoding, DecodesBothCasesAndKeepsABrokenEscape) {
  const std::pair<const char*, const char*> cases[] = {
      {"a+b%2B%2f%e5%5C", "a b+/" JIN}, {"%", "%"}, {"%4", "%4"}, {"%4g%%41", "%4g%A"}};
  for (const auto& [text, decoded] : cases) EXPECT_EQ(UrlDecode(text), decoded);
}

}  // namespace
