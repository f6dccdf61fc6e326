#include "crypto/md5.h"

#include "support/peer.h"
#include "support/sandbox.h"

namespace {

TEST(Md5, GivesTheTestSuiteOfRfc1321) {
  const std::pair<const char*, const char*> suite[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : suite) EXPECT_EQ(Take(Md5String(text)), digest);
  EXPECT_EQ(Take(Md5Buffer(nullptr, 0)), suite[0].second);
}

TEST(Md5, AgreesWithLibcryptoHoweverTheInputIsFed) {
  for (size_t length = 0; length < 300; ++length) {
    const std::string data = '\0' + RandomBytes(length);
    ASSERT_EQ(Take(Md5Buffer(BytesOf(data), data.size())), peer::Md5Hex(data));

    CMd5 md5;
    MD5Context context;
    md5.MD5Init(&context);
    const size_t step = 1 + length % 131;
    for (size_t at = 0; at < data.size(); at += step) {
      md5.MD5Update(&context, BytesOf(data) + at, std::min(step, data.size() - at));
    }
    std::string digest(16, '\0');
    md5.MD5Final(BytesOf(digest), &context);
    ASSERT_EQ(peer::Hex(digest), peer::Md5Hex(data));
  }
}

}  // namespace
