#include <cstdio>

#include "platform/posix/text.h"

namespace {

void PrintError(const char* text, const char* end) {
  std::fprintf(stderr, "%s%s", EncodeText(CP_UTF8, DecodeText(CP_ACP, text)).c_str(), end);
}

}  // namespace

int MessageBoxA(HWND, const char* text, const char*, UINT) {
  constexpr int kOkPressed = 1;
  PrintError(text, "\n");
  return kOkPressed;
}

void OutputDebugStringA(const char* text) { PrintError(text, ""); }

BOOL GetVersionExA(OSVERSIONINFOA*) { return FALSE; }

BOOL GetTextExtentPoint32A(HDC, const char*, int, SIZE*) { return FALSE; }
