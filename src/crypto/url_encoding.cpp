#include "crypto/url_encoding.h"

#include "common/hex.h"

namespace {

// Not isalnum: that follows the locale, which belongs to the host.
bool IsLetterOrDigit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

CString UrlEncode(const char* text) {
  CString encoded;
  for (const unsigned char c : std::string_view(text)) {
    if (IsLetterOrDigit(c)) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += ToHex(c >> 4);
      encoded += ToHex(c & 15);
    }
  }
  return encoded;
}

CString UrlDecode(const char* text) {
  CString decoded;
  for (const char* at = text; *at; ++at) {
    if (*at == '%' && IsHexDigit(at[1]) && IsHexDigit(at[2])) {
      decoded += static_cast<char>(FromHex(at[1]) << 4 | FromHex(at[2]));
      at += 2;
    } else {
      decoded += *at == '+' ? ' ' : *at;
    }
  }
  return decoded;
}

unsigned char ToHex(const unsigned char& value) { return HexDigit(value); }

int FromHex(const unsigned char& digit) { return HexDigitValue(digit); }
