// The members of CRsaHelper that encrypt and decrypt.
#include <algorithm>
#include <climits>
#include <vector>

#include "crypto/libcrypto.h"
#include "crypto/rsa.h"

namespace {

using BlockRoutine = decltype(&CRsaHelper::pubkey_encrypt);

// Runs `routine` over pieces that are `overhead` bytes shorter than the key, and joins the results.
// The empty message is one piece.
int RunBlocks(CRsaHelper& helper, BlockRoutine routine, const OwnedRsa& key, int overhead,
              const unsigned char* in, size_t inLen, unsigned char** out, unsigned int* outLen) {
  if (!key || RSA_size(key.get()) <= overhead) return -1;
  const size_t keySize = RSA_size(key.get());
  const size_t pieceSize = keySize - overhead;
  const size_t pieces = inLen == 0 ? 1 : (inLen - 1) / pieceSize + 1;
  if (pieces > INT_MAX / keySize) return -1;

  auto joined = std::make_unique<unsigned char[]>(pieces * keySize + 1);
  int total = 0;
  for (size_t piece = 0; piece < pieces; ++piece) {
    const size_t offset = piece * pieceSize;
    std::unique_ptr<unsigned char[]> block;
    unsigned int room;
    const int length = (helper.*routine)(key.get(), in + offset,
                                         std::min(inLen - offset, pieceSize), OutPtr(block), &room);
    if (length < 0) return -1;
    std::copy_n(block.get(), length, &joined[total]);
    total += length;
  }
  *out = joined.release();
  *outLen = total;
  return total;
}

void BeginBlock(const char* line, RSA* key, unsigned char** out, unsigned int* outLen) {
  *outLen = RSA_size(key);
  *out = new unsigned char[*outLen]();
  std::puts(line);
}

}  // namespace

int CRsaHelper::pubkey_encrypt_blocks(const char* publicKeyPem, const unsigned char* in,
                                      size_t inLen, unsigned char** out, unsigned int* outLen) {
  const CCryptoScope scope;
  const OwnedRsa key = ReadPemKey(PEM_read_bio_RSA_PUBKEY, BioOverText(publicKeyPem).get());
  return RunBlocks(*this, &CRsaHelper::pubkey_encrypt, key, RSA_PKCS1_PADDING_SIZE, in, inLen, out,
                   outLen);
}

int CRsaHelper::prikey_decrypt_blocks(const char* privateKeyPem, const unsigned char* in,
                                      size_t inLen, unsigned char** out, unsigned int* outLen) {
  const CCryptoScope scope;
  const OwnedRsa key = ReadPemKey(PEM_read_bio_RSAPrivateKey, BioOverText(privateKeyPem).get());
  return RunBlocks(*this, &CRsaHelper::prikey_decrypt, key, 0, in, inLen, out, outLen);
}

int CRsaHelper::pubkey_encrypt(RSA* key, const unsigned char* in, unsigned int inLen,
                               unsigned char** out, unsigned int* outLen) {
  BeginBlock("pubkey_encrypt:Begin RSA_public_encrypt ...", key, out, outLen);
  if (inLen > *outLen) return -1;
  // libcrypto copies from the pointer even when there is nothing to copy.
  return RSA_public_encrypt(inLen, inLen ? in : *out, *out, key, RSA_PKCS1_PADDING);
}

int CRsaHelper::prikey_decrypt(RSA* key, const unsigned char* in, unsigned int inLen,
                               unsigned char** out, unsigned int* outLen) {
  BeginBlock("prikey_decrypt:Begin RSA_private_decrypt ...", key, out, outLen);
  if (inLen > *outLen) return -1;
  // The padding is checked in a call of its own. Asked to do both, newer releases of libcrypto
  // answer bad padding with random bytes in place of an error.
  const int size = static_cast<int>(*outLen);
  std::vector<unsigned char> padded(size);
  if (RSA_private_decrypt(inLen, in, padded.data(), key, RSA_NO_PADDING) != size) return -1;
  return RSA_padding_check_PKCS1_type_2(*out, size, padded.data(), size, size);
}
