#include "common/hex.h"

bool IsHexDigit(char c) { return c == '0' || HexDigitValue(c) != 0; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

int HexCharToInt(char c) { return HexDigitValue(c); }

unsigned char HexPairValue(const char* digits) {
  return static_cast<unsigned char>(HexCharToInt(digits[0]) * 16 + HexCharToInt(digits[1]));
}

uint32_t HexTextToNumber(const CString& text) {
  uint32_t number = 0;
  for (int i = 2; i < text.GetLength(); ++i) number = number * 16 + HexDigitValue(text[i]);
  return number;
}

char HexDigit(unsigned int value) { return "0123456789ABCDEF"[value & 15]; }

void ByteToHex(unsigned char value, char* out) {
  out[0] = HexDigit(value >> 4);
  out[1] = HexDigit(value);
}
