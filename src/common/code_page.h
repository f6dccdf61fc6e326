// Conversions between the system code page ("ANSI"), UTF-16 and UTF-8. All texts end with a zero.
// A character that the target cannot show becomes its default character. Any thread may convert.
#pragma once

#include "platform/mfc/string.h"
#include "platform/win32.h"

// Return a buffer that the caller releases with delete[]. Only the two that give ANSI take null.
WCHAR* AnsiToWide(const char* text);
char* WideToAnsi(const WCHAR* text);
char* UnicodeToAnsi(const WCHAR* text);
char* WideToUtf8(const WCHAR* text);
char* AnsiToUtf8(const char* text);

// Returns a buffer that the caller releases with free, or null when memory is short.
WCHAR* Utf8ToWide(const char* text);

// Convert into the caller's buffer, whose size counts the terminator. Return `out`, or null when
// an argument is null or the conversion fails, as it does when the buffer is too small.
WCHAR* MultiByteToWideBuffer(WCHAR* out, const char* text, int outUnits, unsigned codePage);
char* WideToMultiByteBuffer(char* out, const WCHAR* text, int outBytes, unsigned codePage);

// Returns `text`, which is in code page `from`, in code page `to`.
CString ConvertText(const char* text, unsigned from, unsigned to);

// Returns a fixed text of the (UTF-8) sources as the log and message boxes take it: code page 936.
CString ChineseText(const char* utf8);
