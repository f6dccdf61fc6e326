/*
 * Computes MD5 digests and returns them as 32 lowercase hex digits in a new array that the caller
 * owns. MD5Init, MD5Update and MD5Final have to run in that order, with the progress kept in the
 * context: four state words, the message length in bits and the bytes that do not yet fill a
 * block. The number of buffered bytes is not stored but derived from the length, so the two must
 * stay in step. Full blocks go through MD5Transform, which updates the state.
 */
#include "crypto/md5.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "common/bytes.h"

namespace {

constexpr unsigned int kBlockSize = 64;
constexpr unsigned int kDigestSize = 16;
constexpr char kDigits[] = "0123456789abcdef";
constexpr unsigned char kPadding[kBlockSize] = {0x80};

// The integer part of 2^32 * |sin(i + 1)|.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Step i of a round takes word (first + stride * i) mod 16 of the block.
constexpr struct { int first, stride; } kWordOrders[4] = {{0, 1}, {1, 5}, {5, 3}, {0, 7}};

// F, G, H and I, arranged so that `b`, which the step before has only just made, is needed last.
template <int Round>
uint32_t RoundFunction(uint32_t b, uint32_t c, uint32_t d) {
  // Picks c where a bit of b is 1 and d where it is 0.
  if constexpr (Round == 0) return d ^ (b & (c ^ d));
  // The two terms share no 1 bit, so adding them equals OR.
  if constexpr (Round == 1) return (c & ~d) + (b & d);
  if constexpr (Round == 2) return b ^ (c ^ d);
  return c ^ (b | ~d);
}

// The four variables swap roles from step to step, in place of being moved.
template <int Index>
void Step(uint32_t (&v)[4], const uint32_t (&words)[16]) {
  constexpr int kRound = Index / 16;
  // Index runs on through the rounds, which changes nothing, as 16 strides are a multiple of 16:
  // step 17 takes word (1 + 85) mod 16 = 6.
  constexpr int kWord = (kWordOrders[kRound].first + kWordOrders[kRound].stride * Index) % 16;
  // Step 0 writes v[0], step 1 v[3] and step 2 v[2]; what was a serves as b in the next step.
  uint32_t& a = v[(64 - Index) % 4];
  const uint32_t b = v[(65 - Index) % 4], c = v[(66 - Index) % 4], d = v[(67 - Index) % 4];
  a = b + std::rotl(a + words[kWord] + kSines[Index] + RoundFunction<kRound>(b, c, d),
                    kShifts[kRound][Index % 4]);
}

template <int... Index>
void Steps(uint32_t (&v)[4], const uint32_t (&words)[16], std::integer_sequence<int, Index...>) {
  (Step<Index>(v, words), ...);
}

// The low word is enough, since 2^32 bits are a whole number of blocks.
unsigned int BufferedBytes(const MD5Context& context) { return context.count[0] / 8 % kBlockSize; }

}  // namespace

char* Md5String(const char* text) { return CMd5().Md5HexOfString(text); }

char* Md5Buffer(const unsigned char* data, unsigned int length) {
  return CMd5().Md5HexOfBuffer(data, length);
}

char* CMd5::Md5HexOfString(const char* text) {
  return Md5HexOfBuffer(AsBytes(text), static_cast<unsigned int>(std::strlen(text)));
}

char* CMd5::Md5HexOfBuffer(const unsigned char* data, unsigned int length) {
  MD5Context context;
  unsigned char digest[kDigestSize];
  MD5Init(&context);
  MD5Update(&context, data, length);
  MD5Final(digest, &context);

  char* text = new char[2 * kDigestSize + 1]();
  for (unsigned int i = 0; i < kDigestSize; ++i) {
    text[2 * i] = kDigits[digest[i] >> 4];
    text[2 * i + 1] = kDigits[digest[i] & 15];
  }
  return text;
}

void CMd5::MD5Init(MD5Context* context) {
  *context = {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, {}, {}};
}

void CMd5::MD5Update(MD5Context* context, const unsigned char* input, unsigned int inputLen) {
  // Read before the count changes, because it is derived from the count.
  unsigned int buffered = BufferedBytes(*context);
  const uint64_t bits =
      (uint64_t{context->count[1]} << 32 | context->count[0]) + uint64_t{inputLen} * 8;
  context->count[0] = static_cast<uint32_t>(bits);
  context->count[1] = static_cast<uint32_t>(bits >> 32);

  while (inputLen > 0) {
    const unsigned int taken = std::min(inputLen, kBlockSize - buffered);
    // True when the buffer is empty and a whole block is at hand, which is then read without a
    // copy. With 10 bytes buffered and 100 new ones, 54 complete the buffer and 46 stay in it.
    if (taken == kBlockSize) {
      MD5Transform(context->state, input);
    } else {
      std::memcpy(context->buffer + buffered, input, taken);
      buffered = (buffered + taken) % kBlockSize;
      if (buffered == 0) MD5Transform(context->state, context->buffer);
    }
    input += taken;
    inputLen -= taken;
  }
}

void CMd5::MD5Final(unsigned char digest[16], MD5Context* context) {
  unsigned char count[8];
  // Taken before the padding, which MD5Update adds to the count.
  Encode(count, context->count, sizeof count);
  // At least one byte of padding, and as many as make the count end a block.
  const unsigned int unpadded = (BufferedBytes(*context) + sizeof count) % kBlockSize;
  // With 3 bytes buffered this adds 53, with 56 it adds 64; either way eight bytes remain in the
  // block for the count.
  MD5Update(context, kPadding, kBlockSize - unpadded);
  MD5Update(context, count, sizeof count);
  Encode(digest, context->state, kDigestSize);
  *context = {};
}

void CMd5::MD5Transform(uint32_t state[4], const unsigned char block[64]) {
  uint32_t words[16];
  Decode(words, block, kBlockSize);
  uint32_t v[] = {state[0], state[1], state[2], state[3]};
  Steps(v, words, std::make_integer_sequence<int, 64>());
  // Adding to the old state, in place of replacing it, links this block to the ones before.
  for (int i = 0; i < 4; ++i) state[i] += v[i];
}

void CMd5::Encode(unsigned char* output, const uint32_t* input, unsigned int len) {
  for (unsigned int i = 0; i < len; ++i) output[i] = input[i / 4] >> (8 * (i % 4));
}

void CMd5::Decode(uint32_t* output, const unsigned char* input, unsigned int len) {
  // A plain copy gives the right words only where the lowest byte comes first in memory. It also
  // lets the input be unaligned.
  static_assert(std::endian::native == std::endian::little);
  std::memcpy(output, input, len);
}
