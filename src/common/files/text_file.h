// Whole text files. Any thread may call these functions. An error on a file that could be opened is
// thrown as CFileException.
#pragma once

#include "platform/mfc/string.h"

// Write the text as it is, up to its first zero character, sharing the file with nobody. Return 1,
// or 0 when the file cannot be opened.
int WriteTextFile(const CString& path, const CString& text);
int AppendTextToFile(const CString& path, const CString& text);

// Whether the text is made of UTF-8 sequences of one to three bytes. Only their shape is tested.
bool IsUtf8(const char* text);

// The readers give the content up to its first zero in the system code page and return 1. They
// return 0, with `text` empty, for a file that is missing, cannot be opened or has 2 GiB or more.

// Knows the marks of UTF-8, both UTF-16s and big-endian UTF-32. Without a mark, content for which
// IsUtf8 holds is UTF-8.
int ReadTextFile(const CString& path, CString& text);

// Knows only the mark of little-endian UTF-16, and takes all else as the system code page.
int ReadTextFileAnsiOrUtf16(const CString& path, CString& text);
