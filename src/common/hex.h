// Hexadecimal digits. Any thread may call these functions.
#pragma once

#include <cstdint>

#include "platform/mfc/string.h"

bool IsHexDigit(char c);

// Return the value of a digit of either case, and 0 for any other character.
int HexDigitValue(char c);
int HexCharToInt(char c);

// Returns the byte that the two characters at `digits` spell.
unsigned char HexPairValue(const char* digits);

// Returns the value of what follows the first two characters (a "0x", which is not checked). Only
// the last eight digits count.
uint32_t HexTextToNumber(const CString& text);

// Returns the uppercase digit of the low four bits of `value`.
char HexDigit(unsigned int value);

// Writes two uppercase digits and no terminator.
void ByteToHex(unsigned char value, char* out);
