#include "support/message_boxes.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

std::vector<std::string> g_texts;

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
  constexpr int kTextControl = 0xFFFF;
  const auto* message = reinterpret_cast<CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_INITDIALOG) {
    WCHAR wide[2048];
    char utf8[3 * std::size(wide)];
    GetDlgItemTextW(message->hwnd, kTextControl, wide, std::size(wide));
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
    g_texts.push_back(utf8);
    EndDialog(message->hwnd, IDOK);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::vector<std::string> MessageBoxesOf(const std::function<void()>& work) {
  g_texts.clear();
  const HHOOK hook =
      SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
  EXPECT_NO_THROW(work());
  UnhookWindowsHookEx(hook);
  return g_texts;
}
