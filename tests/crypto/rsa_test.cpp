#include "crypto/rsa.h"

#include "crypto/libcrypto.h"
#include "support/peer.h"
#include "support/sandbox.h"

namespace {

using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;

class Rsa : public Sandbox {
 protected:
  void MakeKeys(int bits) {
    ASSERT_EQ(Shell("exec 2>/dev/null; openssl genrsa -out private " + std::to_string(bits) +
                    " && openssl rsa -in private -pubout -out public"
                    " && openssl rsa -in private -RSAPublicKey_out -out pkcs1"
                    " && openssl rsa -in private -aes128 -passout pass:secret -out locked"),
              0);
  }

  std::optional<std::string> Apply(decltype(&CRsaHelper::pubkey_encrypt_blocks) routine,
                                   const std::string& pem, const std::string& in) {
    unsigned char* out = nullptr;
    unsigned int length = 0;
    const int result = (m_rsa.*routine)(pem.c_str(), BytesOf(in), in.size(), &out, &length);
    EXPECT_EQ(result, out ? static_cast<int>(length) : -1);
    if (!out) return {};
    return Take(out, length);
  }

  static constexpr auto kEncrypt = &CRsaHelper::pubkey_encrypt_blocks;
  static constexpr auto kDecrypt = &CRsaHelper::prikey_decrypt_blocks;
  CRsaHelper m_rsa;
};

TEST_F(Rsa, BlocksFollowTheSizeOfTheKey) {
  MakeKeys(2048);
  const peer::WebSide web(Read("private"));
  const std::map<size_t, size_t> blocks = {{0, 1}, {245, 1}, {246, 2}, {1000, 5}};
  for (const auto& [length, count] : blocks) {
    const std::string message = RandomBytes(length);
    const std::string cipher = Apply(kEncrypt, Read("public"), message).value();
    EXPECT_EQ(cipher.size(), count * 256);
    EXPECT_EQ(web.Decrypt(cipher), message);
    EXPECT_EQ(Apply(kDecrypt, Read("private"), web.Encrypt(message)), message);
  }
}

TEST_F(Rsa, AKeyOfTheWrongFormFailsAndLeavesNoErrorBehind) {
  MakeKeys(1024);
  const std::string cipher = peer::WebSide(Read("private")).Encrypt("message");
  ERR_clear_error();
  EXPECT_EQ(Apply(kEncrypt, Read("pkcs1"), "message"), std::nullopt);
  EXPECT_EQ(Apply(kDecrypt, Read("public"), cipher), std::nullopt);
  EXPECT_EQ(Apply(kDecrypt, Read("private"), cipher + RandomBytes(128)), std::nullopt);
  EXPECT_EQ(m_rsa.pubkey_encrypt_blocks(nullptr, nullptr, 0, nullptr, nullptr), -1);
  EXPECT_EQ(ERR_peek_error(), 0u);
}

TEST_F(Rsa, ReadersSayHowTheyFared) {
  MakeKeys(1024);
  testing::internal::CaptureStderr();
  const Texts lines = OutputOf([&] {
    EXPECT_TRUE(OwnedKey(m_rsa.open_public_key(PemFile{Path("pkcs1")})));
    EXPECT_FALSE(OwnedKey(m_rsa.open_public_key(PemFile{Path("public")})));
    EXPECT_FALSE(OwnedKey(m_rsa.open_public_key(PemFile{Path("missing")})));
    EXPECT_TRUE(OwnedRsa(m_rsa.open_public_key(PemText{Read("public").c_str()})));
    EXPECT_FALSE(OwnedRsa(m_rsa.open_public_key(PemText{nullptr})));
    EXPECT_TRUE(OwnedKey(m_rsa.open_private_key(PemFile{Path("locked")}, "secret")));
    EXPECT_FALSE(OwnedKey(m_rsa.open_private_key(PemFile{Path("locked")}, nullptr)));
    EXPECT_FALSE(OwnedKey(m_rsa.open_private_key(PemFile{Path("missing")}, nullptr)));
    EXPECT_TRUE(OwnedRsa(m_rsa.open_private_key(PemText{Read("private").c_str()})));
    EXPECT_FALSE(OwnedRsa(m_rsa.open_private_key(PemText{Read("locked").c_str()})));
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nobody is asked for a pass phrase";
  EXPECT_THAT(lines, ElementsAre("open_public_key success to PEM_read_bio_RSAPublicKey!",
                                 "open_public_key failed to PEM_read_bio_RSAPublicKey!",
                                 "open_public_key failed to PEM_read_bio_RSAPublicKey!",
                                 "open_public_key success to PEM_read_bio_RSAPublicKey!",
                                 "open_public_key bio file new error!",
                                 "open_private_key success to PEM_read_bio_RSAPrivateKey!",
                                 "open_private_key failed to PEM_read_bio_RSAPrivateKey!",
                                 "open_private_key bio file new error!",
                                 "open_private_key success to PEM_read_bio_RSAPrivateKey!",
                                 "open_private_key failed to PEM_read_bio_RSAPrivateKey!"));
}

TEST_F(Rsa, GeneratesAPairThatOpensslAccepts) {
  Write("private", "an older file that all may read");
  EXPECT_THAT(OutputOf([&] { EXPECT_EQ(m_rsa.generate_key(Path("public"), Path("private")), 0); }),
              ElementsAre("Create public key ok!", "Create private key ok!"));
  EXPECT_THAT(Read("private"), testing::StartsWith("-----BEGIN RSA PRIVATE"));
  EXPECT_EQ(Shell("openssl rsa -in private -pubout 2>/dev/null | cmp - public"), 0);
  EXPECT_EQ(peer::WebSide(Read("private")).KeySize(), 128u);
  EXPECT_TRUE(kOnWindows || Shell("stat -c %a private | grep -qx 600") == 0);
}

TEST_F(Rsa, AKeyFileThatCannotBeWrittenIsAFailure) {
  Shell("ln -s /dev/full full");
  const struct {
    const char *publicName, *privateName, *line;
  } cases[] = {
      {"no/public", "private", "BIO_write_filename error!"},
      {"public", "no/private", "generate_key bio file new error2!"},
      {"full", "private", "PEM_write_bio_RSAPublicKey error!"},
      {"public", "full", "PEM_write_bio_RSAPublicKey error!"},
  };
  for (const auto& test : cases) {
    const Texts lines = OutputOf(
        [&] { EXPECT_EQ(m_rsa.generate_key(Path(test.publicName), Path(test.privateName)), -1); });
    EXPECT_EQ(lines.back(), test.line);
  }
}

}  // namespace
