// The buffer functions, and the members of KAES that make up the text form.
#include "crypto/aes_ecb.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/bytes.h"
#include "common/hex.h"

namespace {

using Bytes = std::unique_ptr<unsigned char[]>;

constexpr size_t kBlock = KAES::kBlockSize;
constexpr size_t kHeaderSize = 8;

size_t RoundedUp(size_t size) { return (size + kBlock - 1) / kBlock * kBlock; }

// Returns the ciphertext of the input filled up to `size` with `filler`, and a zero byte.
Bytes EncryptBlocks(KAES& aes, const unsigned char* in, size_t inLen, size_t size,
                    unsigned char filler) {
  // The size has to be a multiple of 16, or the last Cipher call would write past the array.
  // Cipher accepts the same pointer twice, so the blocks are enciphered in place.
  Bytes data(new unsigned char[size + 1]);
  for (size_t i = 0; i < size; ++i) data[i] = i < inLen ? in[i] : filler;
  data[size] = 0;
  for (size_t at = 0; at < size; at += kBlock) aes.Cipher(&data[at], &data[at]);
  return data;
}

// Returns inLen + 1 bytes: the plaintext of the whole blocks, then zeros.
Bytes DecryptBlocks(KAES& aes, const unsigned char* in, size_t inLen) {
  // make_unique clears the array, which supplies the terminator and the zeros in place of a
  // partial last block: 20 bytes give 16 of plaintext and 5 zeros.
  auto data = std::make_unique<unsigned char[]>(inLen + 1);
  for (size_t at = 0; at + kBlock <= inLen; at += kBlock) aes.InvCipher(&in[at], &data[at]);
  return data;
}

// Passes ownership to the caller. It runs after the checks have passed, so a refused call leaves
// both outputs untouched.
int HandOut(Bytes data, size_t length, unsigned char** out, int* outLen) {
  *out = data.release();
  *outLen = static_cast<int>(length);
  return 1;
}

enum class Padding { kZeros, kPkcs7 };

// Takes the cipher by value, since the callers pass a temporary and block operations change its
// state.
int Encrypt(KAES aes, Padding padding, const unsigned char* in, int inLen, unsigned char** out,
            int* outLen) {
  if (!aes.HasKey() || inLen < 0) return 0;
  const bool counted = padding == Padding::kPkcs7;
  // Counting one byte more before rounding makes PKCS#7 add a full block when the data already
  // fill their blocks: 13 bytes become 16 with filler 3, and 16 become 32 with filler 16. Zero
  // padding leaves 16 bytes at 16.
  const size_t size = RoundedUp(static_cast<size_t>(inLen) + counted);
  // INT_MAX bytes would round up to 2^31, which *outLen cannot hold.
  if (size > INT_MAX) return 0;
  return HandOut(EncryptBlocks(aes, in, inLen, size, counted ? size - inLen : 0), size, out,
                 outLen);
}

int Decrypt(KAES aes, Padding padding, const unsigned char* in, int inLen, unsigned char** out,
            int* outLen) {
  if (!aes.HasKey() || inLen < 0) return 0;
  Bytes data = DecryptBlocks(aes, in, inLen);
  size_t length = inLen;
  if (padding == Padding::kZeros) {
    while (length > 0 && data[length - 1] == 0) --length;
  } else {
    // A partial last block is all zeros, so it gives an impossible count too.
    const size_t count = length > 0 ? data[length - 1] : 0;
    // A count in range comes from a deciphered block, so length is at least 16 and the subtraction
    // cannot wrap. With 32 bytes and a count of 3, 29 remain.
    if (count < 1 || count > kBlock) return 0;
    length -= count;
  }
  return HandOut(std::move(data), length, out, outLen);
}

}  // namespace

int AesEncrypt(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
               unsigned char** out, int* outLen) {
  return Encrypt(KAES(keySize, key), Padding::kZeros, in, inLen, out, outLen);
}

int AesDecrypt(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
               unsigned char** out, int* outLen) {
  return Decrypt(KAES(keySize, key), Padding::kZeros, in, inLen, out, outLen);
}

int AesEncryptPadded(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
                     unsigned char** out, int* outLen) {
  return Encrypt(KAES(keySize, key), Padding::kPkcs7, in, inLen, out, outLen);
}

int AesDecryptPadded(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
                     unsigned char** out, int* outLen) {
  return Decrypt(KAES(keySize, key), Padding::kPkcs7, in, inLen, out, outLen);
}

int AesEncryptHex(int keySize, const unsigned char* key, const char* text, char** out) {
  return KAES(keySize, key).EncryptToHex(text, out);
}

int AesDecryptHex(int keySize, const unsigned char* key, const char* text, unsigned char** out) {
  return KAES(keySize, key).DecryptFromHex(text, out);
}

int KAES::EncryptToHex(const char* text, char** out) {
  if (!HasKey()) return 0;
  const size_t length = std::strlen(text);
  const size_t size = RoundedUp(length);
  const Bytes cipher = EncryptBlocks(*this, AsBytes(text), length, size, 0);

  // The text "abc" takes 8 header characters, 32 digits and a terminator, which the () has already
  // set to zero.
  char* form = *out = new char[kHeaderSize + 2 * size + 1]();
  WriteLengthHeader(form, static_cast<unsigned int>(length));
  for (size_t i = 0; i < size; ++i) ByteToHex(cipher[i], form + kHeaderSize + 2 * i);
  return 1;
}

int KAES::DecryptFromHex(const char* text, unsigned char** out) {
  const size_t length = std::strlen(text);
  if (!HasKey() || length < kHeaderSize) return 0;
  // The length in the header is not used; the padding zeros end the plaintext, or the terminator
  // does when there are none. An odd digit at the end is dropped.
  const size_t size = (length - kHeaderSize) / 2;
  if (size == 0) return 1;

  const auto cipher = std::make_unique<unsigned char[]>(size);
  for (size_t i = 0; i < size; ++i) cipher[i] = HexPairValue(text + kHeaderSize + 2 * i);
  *out = DecryptBlocks(*this, cipher.get(), size).release();
  return 1;
}

char KAES::NibbleToHexChar(unsigned int value) { return value <= 15 ? HexDigit(value) : '\0'; }

int KAES::HexCharToNibble(char c) { return HexDigitValue(c); }

void KAES::WriteLengthHeader(char* dst, unsigned int length) {
  // Left-aligned hex, whose blanks then turn into "0": 17 becomes "11000000". dst needs nine
  // bytes, and the terminator in the ninth is left alone.
  std::snprintf(dst, kHeaderSize + 1, "%-8x", length);
  std::replace(dst, dst + kHeaderSize, ' ', '0');
}

void KAES::ReadLengthHeader(const char* header, unsigned int* length) {
  *length = 0;
  // Stopping at a zero character also keeps the loop inside a header that is too short.
  for (size_t i = 0; i < kHeaderSize && header[i] != '0' && header[i] != '\0'; ++i) {
    *length = *length * 16 + HexCharToNibble(header[i]);
  }
}
