// The DES cipher of FIPS 46 in ECB mode, worked on arrays that hold one bit in each byte.
#pragma once

#include <memory>

// One whole conversion each, as by the members of CDes. Any thread may call them.
int DesEncryptHex(const char* key, const unsigned char* data, unsigned int len, char** out);
int DesDecryptHex(const char* key, const char* hexText, char** out, int* outLen);

// An instance serves one thread. It has two key slots, 0 and 1. An operation that is given another
// slot, or a length beyond its limit, does nothing.
class CDes {
 public:
  static constexpr unsigned int kBufferSize = 8192;

  // The key is the first eight bytes of the text, filled up with zero bytes.
  void InitializeKey(const char* key, int slot);

  // Work on eight bytes. The accessors below give the result.
  void EncryptBlock(const unsigned char* block, int slot);
  void DecryptBlock(const unsigned char* block, int slot);

  // Enciphers at most 8184 bytes, filled up with zero bytes to one or more blocks, into the cipher
  // buffer. A zero byte follows.
  void EncryptData(const unsigned char* data, unsigned int len, int slot);

  // Deciphers `len` bytes, at most 8191, into the plain buffer. A zero byte follows. `data` holds
  // the whole blocks that cover `len`, and at least one.
  void DecryptData(const unsigned char* data, unsigned int len, int slot);

  // Uses slot 0. Sets *out to uppercase digits, released with delete[], and returns 1. Returns 0
  // for more than 4096 bytes.
  int EncryptToHex(const char* key, const unsigned char* data, unsigned int len, char** out);

  // Uses slot 0. Sets *out to the plaintext up to its first zero byte, released with delete[], and
  // *outLen to its size with the terminator, and returns 1. Returns 0 for more than 8192 digits.
  int DecryptFromHex(const char* key, const char* hexText, char** out, int* outLen);

  // The last block of each direction, and the two buffers. All point into the object.
  char* GetCipherBitText();
  char* GetCipherHex();
  unsigned char* GetCipherBlock() { return m_byCipherBlock; }
  char* GetPlainBlockText();
  unsigned char* GetCipherBuffer() { return m_pCipherBuffer.get(); }
  unsigned char* GetPlainBuffer() { return m_pPlainBuffer.get(); }

 private:
  using Bit = unsigned char;
  enum class Direction { kEncrypt, kDecrypt };

  void MakeSubKeys(const Bit* cd, int slot);
  void CipherBlock(Direction direction, const unsigned char* block, int slot, Bit* out) const;
  void FeistelRound(Bit* left, Bit* right, int round, int slot) const;

  static void InitialPermutation(const Bit* in, Bit* out);
  static void ExpandBits(const Bit* in, Bit* out);
  static void SBoxSubstitute(const Bit* in, Bit* out);
  static void PermuteP(const Bit* in, Bit* out);

  // `n` counts bits, the most significant of a byte or digit first.
  static void BytesToBits(const unsigned char* bytes, Bit* bits, unsigned int n);
  static void BitsToBytes(unsigned char* bytes, const Bit* bits, unsigned int n);
  static void BitsToHex(char* hex, const Bit* bits, unsigned int n);
  static void HexToBits(const char* hex, Bit* bits, unsigned int n);
  static void NibbleToBits(int v, Bit* bits);
  static void XorBits(const Bit* a, const Bit* b, unsigned int n, Bit* out);

  Bit m_bySubKey[2][16][48] = {};
  Bit m_byCipherBits[64] = {};
  Bit m_byPlainBits[64] = {};
  unsigned char m_byCipherBlock[8] = {};
  unsigned char m_byPlainBlock[8] = {};
  char m_szBitText[65] = {};
  char m_szHexText[17] = {};
  char m_szPlainText[9] = {};
  std::unique_ptr<unsigned char[]> m_pCipherBuffer{new unsigned char[kBufferSize]()};
  std::unique_ptr<unsigned char[]> m_pPlainBuffer{new unsigned char[kBufferSize]()};
};
