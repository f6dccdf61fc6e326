// Small operations on texts. Any thread may call them.
#pragma once

#include <cstdint>

#include "platform/mfc/string.h"

// Return a copy that the caller releases with delete[]. A null text is the empty text.
char* CopyToNewString(const char* text);
char* CloneString(const char* text);

// Returns 1 when the texts are equal byte for byte, else 0.
int IsSameString(const CString& a, const CString& b);

// Sets the 24 bytes at `block` to zero and returns `block`.
void* ZeroFill24(void* block);

// Read a number as atoi does (blanks, a sign, digits; 0 without digits), except that a number
// beyond the type gives the type's limit.
int ParseInt(const char* text);
int64_t ParseInt64(const char* text);

CString DecimalText(int64_t number);
