// The members of CRsaHelper that make and read keys.
#include <openssl/rand.h>

#include <cstring>

#include "common/settings.h"
#include "crypto/libcrypto.h"
#include "crypto/rsa.h"
#include "platform/native_file.h"

namespace {

constexpr int kKeyBits = 1024;

// The routine and the libcrypto call that the diagnostic lines name.
struct ReaderNames {
  const char *routine, *call;
};
constexpr ReaderNames kPublicReader = {"open_public_key", "PEM_read_bio_RSAPublicKey"};
constexpr ReaderNames kPrivateReader = {"open_private_key", "PEM_read_bio_RSAPrivateKey"};

// Files are opened here and not by libcrypto, which does not know the library's form of a path.
OwnedBio BioOverStream(const OwnedStream& stream) {
  return OwnedBio(stream ? BIO_new_fp(stream.get(), BIO_NOCLOSE) : nullptr);
}

OwnedRsa OpenKey(const ReaderNames& names, PemReader reader, const OwnedBio& bio,
                 const char* passPhrase = nullptr) {
  if (!bio) {
    std::printf("%s bio file new error!\n", names.routine);
    return nullptr;
  }
  OwnedRsa key = ReadPemKey(reader, bio.get(), passPhrase);
  std::printf("%s %s to %s!\n", names.routine, key ? "success" : "failed", names.call);
  return key;
}

EVP_PKEY* AsGenericKey(const ReaderNames& names, const OwnedRsa& key) {
  if (!key) return nullptr;
  Owned<EVP_PKEY, EVP_PKEY_free> generic(EVP_PKEY_new());
  if (generic && EVP_PKEY_set1_RSA(generic.get(), key.get()) == 1) return generic.release();
  std::printf("%s EVP_PKEY_new failed\n", names.routine);
  return nullptr;
}

OwnedRsa NewKeyPair() {
  RAND_seed(kRandSeedText, static_cast<int>(std::strlen(kRandSeedText)));
  OwnedRsa key(RSA_new());
  const Owned<BIGNUM, BN_free> exponent(BN_new());
  const bool made = key && exponent && BN_set_word(exponent.get(), RSA_F4) &&
                    RSA_generate_key_ex(key.get(), kKeyBits, exponent.get(), nullptr);
  return made ? std::move(key) : nullptr;
}

int Fail(const char* line) {
  std::puts(line);
  return -1;
}

template <typename Writer>
int WriteKeyFile(OwnedStream file, Writer write) {
  const OwnedBio bio = BioOverStream(file);
  if (!bio) return Fail("generate_key bio file new error!");
  if (write(bio.get()) != 1 || !FinishStream(std::move(file))) {
    return Fail("PEM_write_bio_RSAPublicKey error!");
  }
  return 0;
}

}  // namespace

int CRsaHelper::generate_key(const char* publicKeyPath, const char* privateKeyPath) {
  const CCryptoScope scope;
  const OwnedRsa key = NewKeyPair();
  if (!key) return Fail("RSA_generate_key error!");
  const auto writePublic = [&](BIO* bio) { return PEM_write_bio_RSA_PUBKEY(bio, key.get()); };
  const auto writePrivate = [&](BIO* bio) {
    return PEM_write_bio_RSAPrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  };

  OwnedStream file = OpenStream(publicKeyPath, "wb");
  if (!file) return Fail("BIO_write_filename error!");
  if (WriteKeyFile(std::move(file), writePublic) != 0) return -1;
  std::puts("Create public key ok!");

  file = CreatePrivateStream(privateKeyPath);
  if (!file) return Fail("generate_key bio file new error2!");
  if (WriteKeyFile(std::move(file), writePrivate) != 0) return -1;
  std::puts("Create private key ok!");
  return 0;
}

EVP_PKEY* CRsaHelper::open_public_key(PemFile file) {
  const CCryptoScope scope;
  // A file that cannot be opened is reported as one without a key.
  const OwnedStream stream = OpenStream(file.path, "rb");
  const OwnedBio bio = stream ? BioOverStream(stream) : BioOverText("");
  return AsGenericKey(kPublicReader, OpenKey(kPublicReader, PEM_read_bio_RSAPublicKey, bio));
}

RSA* CRsaHelper::open_public_key(PemText pem) {
  const CCryptoScope scope;
  return OpenKey(kPublicReader, PEM_read_bio_RSA_PUBKEY, BioOverText(pem.text)).release();
}

EVP_PKEY* CRsaHelper::open_private_key(PemFile file, const char* passPhrase) {
  const CCryptoScope scope;
  const OwnedStream stream = OpenStream(file.path, "rb");
  return AsGenericKey(kPrivateReader, OpenKey(kPrivateReader, PEM_read_bio_RSAPrivateKey,
                                              BioOverStream(stream), passPhrase));
}

RSA* CRsaHelper::open_private_key(PemText pem) {
  const CCryptoScope scope;
  return OpenKey(kPrivateReader, PEM_read_bio_RSAPrivateKey, BioOverText(pem.text)).release();
}
