/*
 * Converts between bytes and text through a single table, in which the position of a digit is its
 * value and the padding sign comes last. Encoding splits groups of three bytes into four digits.
 * Decoding removes the padding, then collects six bits per digit and writes a byte whenever eight
 * have come together.
 */
#include "crypto/base64.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr size_t kPadding = 64;

// Room for a terminator and for a last group that is not whole.
constexpr size_t kSpareBytes = 4;

}  // namespace

int Base64Encode(const unsigned char* in, int len, char** out) {
  if (len < 0 || len > INT_MAX / 4 * 3) return 0;
  char* text = *out = new char[static_cast<size_t>(len) * 4 / 3 + kSpareBytes]();
  for (int at = 0; at < len; at += 3) {
    const int count = std::min(len - at, 3);
    uint32_t group = 0;
    for (int i = 0; i < count; ++i) group |= in[at + i] << (16 - 8 * i);
    // A group of n bytes fills n + 1 digits and padding takes the rest, so the single byte "M"
    // gives "TQ==".
    for (int i = 0; i < 4; ++i) {
      *text++ = kAlphabet[i <= count ? group >> (18 - 6 * i) & 63 : kPadding];
    }
  }
  return 1;
}

int Base64Decode(const char* text, unsigned char** out, int* outLen) {
  *outLen = 0;
  std::string_view digits = text;
  if (digits.size() % 4 != 0 || digits.size() > INT_MAX) return 0;
  for (int i = 0; i < 2 && digits.ends_with(kAlphabet[kPadding]); ++i) digits.remove_suffix(1);

  auto bytes = std::make_unique<unsigned char[]>(digits.size() * 3 / 4 + kSpareBytes);
  int length = 0;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char digit : digits) {
    const size_t value = kAlphabet.find(digit);
    // Refuses both an unknown character, for which find gives npos, and a padding sign inside the
    // text, which has value 64.
    if (value >= kPadding) return 0;
    bits = bits << 6 | value;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes[length++] = static_cast<unsigned char>(bits >> bitCount);
    }
  }
  *out = bytes.release();
  *outLen = length;
  return 1;
}
