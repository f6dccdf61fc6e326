#include "platform/posix/text.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <mutex>
#include <type_traits>

namespace {

constexpr UINT kChineseCodePage = 936;
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

class Converter {
 public:
  void Open(const char* to, const char* from) {
    const iconv_t descriptor = iconv_open(to, from);
    m_descriptor = descriptor == reinterpret_cast<iconv_t>(-1) ? nullptr : descriptor;
  }

  void Close() {
    const std::lock_guard lock(m_mutex);
    if (m_descriptor) iconv_close(m_descriptor);
    m_descriptor = nullptr;
  }

  // Each unit of `text` that cannot be converted gives one `replacement`.
  template <typename To, typename From>
  std::basic_string<To> Convert(std::basic_string_view<From> text, const To* replacement) {
    std::basic_string<To> result;
    while (!text.empty()) {
      if (static_cast<std::make_unsigned_t<From>>(text.front()) < 0x80) {
        result += static_cast<To>(text.front());
        text.remove_prefix(1);
      } else if (!ConvertSome(text, result)) {
        result += replacement;
        text.remove_prefix(1);
      }
    }
    return result;
  }

 private:
  // Moves a run of characters from the front of `text` to `result`; false when there is none.
  template <typename To, typename From>
  bool ConvertSome(std::basic_string_view<From>& text, std::basic_string<To>& result) {
    constexpr size_t kRunUnits = 128;
    To buffer[3 * kRunUnits];
    const size_t offered = std::min(text.size(), kRunUnits) * sizeof(From);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    char* out = reinterpret_cast<char*>(buffer);
    size_t inLeft = offered;
    size_t outLeft = sizeof buffer;
    {
      const std::lock_guard lock(m_mutex);
      if (m_descriptor) iconv(m_descriptor, &in, &inLeft, &out, &outLeft);
    }
    result.append(buffer, (sizeof buffer - outLeft) / sizeof(To));
    text.remove_prefix((offered - inLeft) / sizeof(From));
    return inLeft != offered;
  }

  std::mutex m_mutex;
  iconv_t m_descriptor = nullptr;
};

constinit Converter g_fromChinese, g_toChinese, g_fromUtf8, g_toUtf8;

bool IsSupported(UINT codePage) {
  return codePage == CP_ACP || codePage == kChineseCodePage || codePage == CP_UTF8;
}

// A negative length means the whole text with its terminator.
template <typename Unit>
std::basic_string_view<Unit> InputOf(const Unit* text, int length) {
  return {text, length < 0 ? std::char_traits<Unit>::length(text) + 1 : length};
}

// No room asks for the size alone; too little room is a failure.
template <typename Unit>
int Deliver(const std::basic_string<Unit>& result, Unit* out, int room) {
  const int size = static_cast<int>(result.size());
  if (room == 0) return size;
  if (size > room) return 0;
  result.copy(out, result.size());
  return size;
}

}  // namespace

void OpenConverters() {
  g_fromChinese.Open(kUtf16, "CP936");
  g_toChinese.Open("CP936", kUtf16);
  g_fromUtf8.Open(kUtf16, "UTF-8");
  g_toUtf8.Open("UTF-8", kUtf16);
}

void CloseConverters() {
  for (Converter* converter : {&g_fromChinese, &g_toChinese, &g_fromUtf8, &g_toUtf8}) {
    converter->Close();
  }
}

std::u16string DecodeText(UINT codePage, std::string_view text) {
  return codePage == CP_UTF8 ? g_fromUtf8.Convert(text, u"\uFFFD")
                             : g_fromChinese.Convert(text, u"?");
}

std::string EncodeText(UINT codePage, std::u16string_view text) {
  return codePage == CP_UTF8 ? g_toUtf8.Convert(text, "\uFFFD") : g_toChinese.Convert(text, "?");
}

std::string ToKernelPath(std::string_view path) {
  std::string utf8 = EncodeText(CP_UTF8, DecodeText(CP_ACP, path));
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return utf8;
}

std::string FromKernelPath(std::string_view path) {
  std::u16string wide = DecodeText(CP_UTF8, path);
  std::replace(wide.begin(), wide.end(), u'\\', u'?');
  std::replace(wide.begin(), wide.end(), u'/', u'\\');
  return EncodeText(CP_ACP, wide);
}

BOOL IsDBCSLeadByte(BYTE byte) { return byte >= 0x81 && byte <= 0xFE; }

int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, WCHAR* out, int room) {
  if (!IsSupported(codePage)) return 0;
  return Deliver(DecodeText(codePage, InputOf(text, length)), out, room);
}

int WideCharToMultiByte(UINT codePage, DWORD, const WCHAR* text, int length, char* out, int room,
                        const char*, BOOL*) {
  if (!IsSupported(codePage)) return 0;
  return Deliver(EncodeText(codePage, InputOf(text, length)), out, room);
}
