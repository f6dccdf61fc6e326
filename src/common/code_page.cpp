/*
 * Converts between code pages by way of UTF-16: Widen turns bytes into units, and Narrow turns
 * units into bytes of the target. Both own their buffers until a public function releases one to
 * its caller or copies it into a CString. The conversions themselves run through the two functions
 * that fill a given buffer.
 */
#include "common/code_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr unsigned kChineseCodePage = 936;

// No character takes more UTF-16 units than it has bytes.
std::unique_ptr<WCHAR[]> Widen(const char* text, unsigned codePage) {
  const int units = static_cast<int>(std::strlen(text) + 1);
  auto wide = std::make_unique<WCHAR[]>(units);
  MultiByteToWideBuffer(wide.get(), text, units, codePage);
  return wide;
}

int NarrowSize(const WCHAR* text, unsigned codePage) {
  // The length -1 makes the count include the terminator. A failed count is 0, and the floor of 1
  // still leaves room for an empty text.
  return std::max(1, WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr));
}

std::unique_ptr<char[]> Narrow(const WCHAR* text, unsigned codePage, int size) {
  auto narrow = std::make_unique<char[]>(size);
  WideToMultiByteBuffer(narrow.get(), text, size, codePage);
  return narrow;
}

}  // namespace

WCHAR* AnsiToWide(const char* text) { return Widen(text, CP_ACP).release(); }

char* WideToAnsi(const WCHAR* text) {
  if (!text) return new char[2]();
  // Two bytes to a unit suffice unless the system code page is UTF-8.
  const int doubleByteSize = static_cast<int>(2 * std::char_traits<WCHAR>::length(text) + 2);
  // Three Chinese characters give 8 bytes by the first rule but need 10 in UTF-8, so the larger
  // size is taken.
  return Narrow(text, CP_ACP, std::max(doubleByteSize, NarrowSize(text, CP_ACP))).release();
}

char* UnicodeToAnsi(const WCHAR* text) { return WideToAnsi(text); }

char* WideToUtf8(const WCHAR* text) {
  return Narrow(text, CP_UTF8, NarrowSize(text, CP_UTF8)).release();
}

char* AnsiToUtf8(const char* text) {
  const std::unique_ptr<WCHAR[]> wide(AnsiToWide(text));
  return WideToUtf8(wide.get());
}

WCHAR* Utf8ToWide(const char* text) {
  const int units = std::max(1, MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0));
  auto* wide = static_cast<WCHAR*>(std::calloc(units, sizeof(WCHAR)));
  // If calloc returned null, this call does nothing and null goes back to the caller.
  MultiByteToWideBuffer(wide, text, units, CP_UTF8);
  return wide;
}

WCHAR* MultiByteToWideBuffer(WCHAR* out, const char* text, int outUnits, unsigned codePage) {
  // The converter takes a size of 0 for a question, and would answer it as if it had converted.
  if (!out || !text || outUnits <= 0) return nullptr;
  out[0] = 0;
  return MultiByteToWideChar(codePage, 0, text, -1, out, outUnits) ? out : nullptr;
}

char* WideToMultiByteBuffer(char* out, const WCHAR* text, int outBytes, unsigned codePage) {
  if (!out || !text || outBytes <= 0) return nullptr;
  out[0] = 0;
  return WideCharToMultiByte(codePage, 0, text, -1, out, outBytes, nullptr, nullptr) ? out
                                                                                     : nullptr;
}

CString ConvertText(const char* text, unsigned from, unsigned to) {
  const std::unique_ptr<WCHAR[]> wide = Widen(text, from);
  // The narrow buffer lives until the CString has copied it.
  return Narrow(wide.get(), to, NarrowSize(wide.get(), to)).get();
}

CString ChineseText(const char* utf8) { return ConvertText(utf8, CP_UTF8, kChineseCodePage); }
