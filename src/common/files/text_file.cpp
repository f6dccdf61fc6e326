#include "common/files/text_file.h"

#include <bit>
#include <cstring>
#include <optional>

#include "common/code_page.h"
#include "common/whole_file.h"
#include "platform/mfc/file.h"

namespace {

using namespace std::string_view_literals;

// An encoding whose units are wider than a byte.
struct WideEncoding {
  std::string_view mark;
  bool isBigEndian;

  size_t UnitSize() const { return mark.size(); }
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr WideEncoding kUtf16LittleEndian = {"\xFF\xFE", false};
constexpr WideEncoding kUtf16BigEndian = {"\xFE\xFF", true};
constexpr WideEncoding kUtf32BigEndian = {"\0\0\xFE\xFF"sv, true};

int WriteText(const CString& path, const CString& text, UINT flags) {
  CFile file;
  if (!file.Open(path, flags | CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
    return 0;
  }
  file.SeekToEnd();
  file.Write(text.GetString(), static_cast<UINT>(std::strlen(text)));
  return 1;
}

// A last unit that is not whole is completed with zero bytes.
uint32_t UnitAt(std::string_view bytes, size_t at, const WideEncoding& encoding) {
  const std::string_view unit = bytes.substr(at, encoding.UnitSize());
  uint32_t value = 0;
  for (size_t i = 0; i < unit.size(); ++i) {
    const size_t place = encoding.isBigEndian ? encoding.UnitSize() - 1 - i : i;
    value |= uint32_t{static_cast<unsigned char>(unit[i])} << (8 * place);
  }
  return value;
}

void AppendCodePoint(std::basic_string<WCHAR>& text, uint32_t value) {
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = 0xFFFD;
  if (value > 0xFFFF) {
    text += static_cast<WCHAR>(0xD800 + ((value - 0x10000) >> 10));
    value = 0xDC00 + (value & 0x3FF);
  }
  text += static_cast<WCHAR>(value);
}

CString DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
  std::basic_string<WCHAR> text;
  for (size_t at = encoding.mark.size(); at < bytes.size(); at += encoding.UnitSize()) {
    const uint32_t unit = UnitAt(bytes, at, encoding);
    if (encoding.UnitSize() == sizeof(WCHAR)) {
      text += static_cast<WCHAR>(unit);
    } else {
      AppendCodePoint(text, unit);
    }
  }
  return std::unique_ptr<char[]>(UnicodeToAnsi(text.c_str())).get();
}

CString DecodeAny(const std::string& bytes) {
  for (const WideEncoding& encoding : {kUtf16LittleEndian, kUtf16BigEndian, kUtf32BigEndian}) {
    if (bytes.starts_with(encoding.mark)) return DecodeWide(bytes, encoding);
  }
  const char* text = bytes.c_str();
  if (bytes.starts_with(kUtf8Mark)) return ConvertText(text + kUtf8Mark.size(), CP_UTF8, CP_ACP);
  return IsUtf8(text) ? ConvertText(text, CP_UTF8, CP_ACP) : CString(text);
}

CString DecodeAnsiOrUtf16(const std::string& bytes) {
  return bytes.starts_with(kUtf16LittleEndian.mark) ? DecodeWide(bytes, kUtf16LittleEndian)
                                                    : CString(bytes.c_str());
}

int ReadText(const CString& path, CString& text, CString (*decode)(const std::string&)) {
  text.Empty();
  const std::optional<std::string> bytes = ReadWholeFile(path, CFile::shareDenyNone);
  if (bytes) text = decode(*bytes);
  return bytes.has_value();
}

// 0 for ASCII, 1 for a continuation byte, else the length of the sequence that the byte begins.
int LeadingOnes(char c) { return std::countl_one(static_cast<unsigned char>(c)); }

}  // namespace

int WriteTextFile(const CString& path, const CString& text) { return WriteText(path, text, 0); }

int AppendTextToFile(const CString& path, const CString& text) {
  return WriteText(path, text, CFile::modeNoTruncate);
}

bool IsUtf8(const char* text) {
  while (*text) {
    const int length = LeadingOnes(*text++);
    if (length == 1 || length > 3) return false;
    for (int i = 1; i < length; ++i) {
      if (LeadingOnes(*text++) != 1) return false;
    }
  }
  return true;
}

int ReadTextFile(const CString& path, CString& text) { return ReadText(path, text, DecodeAny); }

int ReadTextFileAnsiOrUtf16(const CString& path, CString& text) {
  return ReadText(path, text, DecodeAnsiOrUtf16);
}
