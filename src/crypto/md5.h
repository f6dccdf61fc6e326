// The MD5 digest of RFC 1321. Any number of threads may digest at once.
#pragma once

#include <cstdint>

// Return 32 lowercase hexadecimal digits and a terminator, released with delete[].
char* Md5String(const char* text);
char* Md5Buffer(const unsigned char* data, unsigned int length);

// One digest in progress.
struct MD5Context {
  uint32_t state[4];
  // The number of bits fed so far, low word first.
  uint32_t count[2];
  // The bytes that do not yet fill a block.
  unsigned char buffer[64];
};

class CMd5 {
 public:
  char* Md5HexOfString(const char* text);
  char* Md5HexOfBuffer(const unsigned char* data, unsigned int length);

  void MD5Init(MD5Context* context);
  void MD5Update(MD5Context* context, const unsigned char* input, unsigned int inputLen);
  // Leaves the context all zero.
  void MD5Final(unsigned char digest[16], MD5Context* context);

 private:
  static void MD5Transform(uint32_t state[4], const unsigned char block[64]);

  // Convert between `len` bytes and little-endian words.
  static void Encode(unsigned char* output, const uint32_t* input, unsigned int len);
  static void Decode(uint32_t* output, const unsigned char* input, unsigned int len);
};
