// Conversions between code page 936, UTF-8 and UTF-16 for the rest of the POSIX layer. What cannot
// be converted becomes "?" (in and out of code page 936) or U+FFFD. Any thread may convert.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32.h"

// iconv_open loads a module, so on another thread it would block while the library unloads. The
// converters are therefore opened at load and kept.
void OpenConverters();
void CloseConverters();

// `codePage` is CP_UTF8 or else stands for code page 936.
std::u16string DecodeText(UINT codePage, std::string_view text);
std::string EncodeText(UINT codePage, std::u16string_view text);

// A path of the library as the kernel takes it: UTF-8 with "/".
std::string ToKernelPath(std::string_view path);

// A path of the kernel as the library sees it: code page 936 with "\". A backslash that is part of
// a name becomes "?", so that it cannot pass for a separator.
std::string FromKernelPath(std::string_view path);
