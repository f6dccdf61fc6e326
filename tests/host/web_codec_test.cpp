#include <openssl/bn.h>

#include "platform/owned.h"
#include "support/peer.h"
#include "support/sandbox.h"

namespace {

constexpr char kEncryptLine[] = "pubkey_encrypt:Begin RSA_public_encrypt ...";
constexpr char kDecryptLine[] = "prikey_decrypt:Begin RSA_private_decrypt ...";

class WebCodec : public Hosted {
 protected:
  // Keeps midnight, which changes the date key, out of the test.
  static std::string LastingDateKey() {
    const time_t soon = time(nullptr) + 30;
    const tm local = *localtime(&soon);
    if (local.tm_hour == 0 && local.tm_min == 0) {
      std::this_thread::sleep_for(std::max(0, 31 - local.tm_sec) * 1s);
    }
    return peer::DateKey();
  }

  // Calls an export as a host does. A failure has to be 6 and to leave the outputs alone.
  std::optional<std::string> Call(decltype(&DoQXWebEncode) function, const std::string& plain,
                                  size_t room) const {
    const std::string in = peer::AesEncrypt(m_key, plain);
    const std::string untouched(room + 1000, '#');
    std::string out = untouched;
    unsigned int length = 77777;
    const int result = function(BytesOf(in), in.size(), BytesOf(out), &length);
    EXPECT_EQ(out.substr(room), untouched.substr(room));
    if (result == 0) return peer::AesDecrypt(m_key, out.substr(0, length));
    EXPECT_EQ(result, 6);
    EXPECT_EQ(length, 77777u);
    EXPECT_EQ(out, untouched);
    return std::nullopt;
  }

  size_t BlocksOf(size_t length) const {
    return std::max<size_t>(1, (length + m_piece - 1) / m_piece);
  }

  std::optional<std::string> Encode(const std::string& message) const {
    const size_t digits = (BlocksOf(message.size()) * m_web.KeySize() + 2) / 3 * 4;
    return Call(m_library->DoQXWebEncode, message, (digits + 15) / 16 * 16);
  }

  std::optional<std::string> Decode(const std::string& form) const {
    return Call(m_library->DoQXWebDecode, form, (form.size() + 15) / 16 * 16);
  }

  bool KeysAreAPair() const { return m_web.PublicPem() == peer::SettingsFile("public.pem"); }

  // Returns a four-byte number that deciphers to a well padded block. Deciphering a product gives
  // the product of the results, which makes the search a matter of multiplications.
  std::string CraftShortPiece() const {
    using Number = Owned<BIGNUM, BN_free>;
    const Owned<BN_CTX, BN_CTX_free> context(BN_CTX_new());
    const Number product(BN_new());
    const auto bytesOf = [](uint32_t n) {
      return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    };
    std::vector<Number> roots;
    std::string block(m_web.KeySize(), '\0');
    for (uint32_t a = 0;; ++a) {
      RSA_private_decrypt(4, BytesOf(bytesOf(a)), BytesOf(block), m_web.Key(), RSA_NO_PADDING);
      roots.emplace_back(BN_bin2bn(BytesOf(block), block.size(), nullptr));
      for (uint32_t b = 2; b < a; ++b) {
        BN_mod_mul(product.get(), roots[a].get(), roots[b].get(), RSA_get0_n(m_web.Key()),
                   context.get());
        BN_bn2binpad(product.get(), BytesOf(block), block.size());
        const size_t separator = block.find('\0', 2);
        if (block.starts_with("\0\2"s) && separator >= 10 && separator < block.size() - 70) {
          return bytesOf(a * b);
        }
      }
    }
  }

  const std::unique_ptr<Library> m_library = Load();
  const std::string m_key = LastingDateKey();
  const peer::WebSide m_web;
  const size_t m_piece = m_web.KeySize() - 11;
};

TEST_F(WebCodec, TheWebSideReadsTheEncode) {
  if (!KeysAreAPair()) GTEST_SKIP() << "the settings lack the web side's key";
  for (const size_t length : {size_t{0}, m_piece, m_piece + 1, 4 * m_piece + 5}) {
    Write("error.log", "");
    const std::string message = RandomBytes(length);
    std::string form;
    EXPECT_EQ(OutputOf([&] { form = Encode(message).value_or(""); }),
              Texts(BlocksOf(length), kEncryptLine));
    EXPECT_EQ(peer::FromBase64(form).size(), BlocksOf(length) * m_web.KeySize());
    EXPECT_EQ(m_web.Decrypt(peer::FromBase64(form)), message);
    EXPECT_THAT(Log(), ElementsAre("DoQXWebEncode begin,11", form + ",0", "DoQXWebEncode end,11"));
  }
}

TEST_F(WebCodec, TheDecodeReadsTheWebSide) {
  for (const size_t length : {size_t{0}, m_piece, m_piece + 1, 4 * m_piece + 5}) {
    Write("error.log", "");
    const std::string message = RandomBytes(length);
    const std::string form = peer::ToBase64(m_web.Encrypt(message));
    EXPECT_EQ(OutputOf([&] { EXPECT_EQ(Decode(form), message); }),
              Texts(BlocksOf(length), kDecryptLine));
    EXPECT_THAT(Log(), ElementsAre("DoQXWebDecode begin,11", "DoQXWebDecode end,11"));
  }
}

TEST_F(WebCodec, ABadWebFormFailsAndLogsOnlyItsBeginning) {
  const std::string cipher = m_web.Encrypt(RandomBytes(2 * m_piece));
  const std::string good = peer::ToBase64(cipher);
  std::string altered = cipher;
  altered.back() ^= 1;
  const Texts forms = {
      peer::ToBase64(altered), good.substr(0, good.size() - 8), good.substr(1), "", "not Base64!!",
      good + "\0rest"s,
  };
  for (const std::string& form : forms) EXPECT_EQ(Decode(form), std::nullopt) << form;
  EXPECT_EQ(Log(), Texts(forms.size(), "DoQXWebDecode begin,11"));
}

TEST_F(WebCodec, AShortPieceIsAcceptedOnlyWhereItsMessageFits) {
  const std::string piece = CraftShortPiece();
  const std::string hidden = m_web.Decrypt(piece).value();
  EXPECT_EQ(Decode(peer::ToBase64(piece)), std::nullopt);
  EXPECT_EQ(Decode(peer::ToBase64(m_web.Encrypt("") + piece)),
            hidden.substr(0, hidden.find_last_not_of('\0') + 1));
}

TEST_F(WebCodec, AnInputOfTwoGibibytesIsRefusedUnread) {
  unsigned char bytes[16] = {};
  unsigned int length = 0;
  EXPECT_EQ(m_library->DoQXWebEncode(bytes, 0x80000000, bytes, &length), 6);
  EXPECT_EQ(m_library->DoQXWebDecode(bytes, 0x80000000, bytes, &length), 6);
}

TEST_F(WebCodec, EightThreadsGetRightResultsAtOnce) {
  if (!KeysAreAPair()) GTEST_SKIP() << "the settings lack the web side's key";
  OnEightThreads([&](int thread) {
    for (int round = 0; round < 10; ++round) {
      const std::string message = RandomBytes(1 + 40 * thread + round);
      EXPECT_EQ(m_web.Decrypt(peer::FromBase64(Encode(message).value_or(""))), message);
      EXPECT_EQ(Decode(peer::ToBase64(m_web.Encrypt(message))), message);
    }
  });
}

TEST_F(WebCodec, TheLibraryStillUnloadsLoadsAgainAndLetsTheHostExit) {
  EXPECT_EQ(RunHost("load use unload load use unload"), 0);
  EXPECT_EQ(RunHost("load use unload load use"), 0);
}

}  // namespace
