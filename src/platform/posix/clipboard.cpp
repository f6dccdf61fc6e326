#include <atomic>
#include <cstdlib>

#include "platform/win32.h"

namespace {

// Only the thread that has the clipboard open touches its text.
std::atomic<pthread_t> g_opener = 0;
HGLOBAL g_text = nullptr;

bool IsOpenHere() { return g_opener == pthread_self(); }

}  // namespace

HGLOBAL GlobalAlloc(UINT, size_t size) { return std::malloc(size); }

HGLOBAL GlobalFree(HGLOBAL memory) {
  std::free(memory);
  return nullptr;
}

void* GlobalLock(HGLOBAL memory) { return memory; }

BOOL GlobalUnlock(HGLOBAL) { return FALSE; }

BOOL OpenClipboard(HWND) {
  pthread_t nobody = 0;
  return g_opener.compare_exchange_strong(nobody, pthread_self());
}

BOOL CloseClipboard() {
  pthread_t self = pthread_self();
  return g_opener.compare_exchange_strong(self, 0);
}

BOOL EmptyClipboard() {
  if (IsOpenHere()) g_text = GlobalFree(g_text);
  return IsOpenHere();
}

HANDLE SetClipboardData(UINT, HANDLE memory) {
  return EmptyClipboard() ? g_text = memory : nullptr;
}

HANDLE GetClipboardData(UINT) { return IsOpenHere() ? g_text : nullptr; }
