// The AES block cipher of FIPS-197, and the AES text form (see docs/formats.md).
#pragma once

#include <cstdint>

// An instance serves one thread. One built without a key, or with a key that is not 16, 24 or 32
// bytes long, has no key: its block operations give zero bytes and its text operations return 0.
class KAES {
 public:
  static constexpr int kBlockSize = 16;

  KAES() = default;
  KAES(int keySize, const unsigned char* cipherKey);
  virtual ~KAES() = default;

  bool HasKey() const { return Nr != 0; }

  // Work on one block. `in` and `out` may be the same.
  void Cipher(const unsigned char* in, unsigned char* out);
  void InvCipher(const unsigned char* in, unsigned char* out);

  // Sets *out to the text form of `text`, released with delete[], and returns 1.
  int EncryptToHex(const char* text, char** out);

  // Sets *out to the plaintext with a terminator, released with delete[], and returns 1. Leaves
  // *out alone when no digits follow the header, and also returns 0 when the header is incomplete.
  int DecryptFromHex(const char* text, unsigned char** out);

  // Returns the uppercase digit, or the zero character for a value above 15.
  static char NibbleToHexChar(unsigned int value);
  // Returns 0 for what is no digit.
  static int HexCharToNibble(char c);

  // Writes eight characters and a terminator. The digits are filled up with "0" on the right, so
  // reading gives the length back only when none of its own digits is 0.
  static void WriteLengthHeader(char* dst, unsigned int length);
  static void ReadLengthHeader(const char* header, unsigned int* length);

 private:
  void SetKeySize(int keySize);
  void KeyExpansion();
  static void SubWord(const unsigned char* in, unsigned char* out);
  static void RotWord(const unsigned char* in, unsigned char* out);

  void LoadState(const unsigned char* in);
  void StoreState(unsigned char* out) const;
  void AddRoundKey(int round);
  void SubBytes();
  void InvSubBytes();
  void ShiftRows();
  void InvShiftRows();
  void MixColumns();
  void InvMixColumns();

  // Products with a constant in GF(2^8).
  static uint8_t GfMul01(uint8_t b);
  static uint8_t GfMul02(uint8_t b);
  static uint8_t GfMul03(uint8_t b);
  static uint8_t GfMul09(uint8_t b);
  static uint8_t GfMul0B(uint8_t b);
  static uint8_t GfMul0D(uint8_t b);
  static uint8_t GfMul0E(uint8_t b);

  // Named as in the standard. The state is indexed by row, then column.
  uint8_t state[4][4] = {};
  static constexpr int32_t Nb = 4;
  int32_t Nk = 4;
  int32_t Nr = 0;
  uint8_t key[32] = {};
  uint8_t w[240] = {};
};
