// Percent-encoding, byte by byte. Any thread may call these functions.
#pragma once

#include "platform/mfc/string.h"

// Keeps ASCII letters and digits, and writes every other byte as "%" and two uppercase digits.
CString UrlEncode(const char* text);

// Takes digits of either case and "+" for a blank. A "%" without two digits stays as it is.
CString UrlDecode(const char* text);

// Returns the uppercase digit of a value from 0 to 15.
unsigned char ToHex(const unsigned char& value);

// Returns the value of a digit of either case, and 0 for any other character.
int FromHex(const unsigned char& digit);
