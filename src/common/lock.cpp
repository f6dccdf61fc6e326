#include "common/lock.h"

#include <atomic>

namespace {

// While threads queue for the lock it passes from one to the next, and a poller never finds it
// free.
std::atomic<bool> g_isPolled = false;

}  // namespace

void EnterSection(CRITICAL_SECTION* section) {
  if (TryEnterCriticalSection(section)) return;
  while (section == &g_csGlobal && g_isPolled) Sleep(1);
  EnterCriticalSection(section);
}

HeldLock PollGlobalLock(const std::function<bool()>& pauseAndGoOn) {
  g_isPolled = true;
  bool entered = TryEnterCriticalSection(&g_csGlobal);
  while (!entered && pauseAndGoOn()) entered = TryEnterCriticalSection(&g_csGlobal);
  g_isPolled = false;
  return HeldLock(entered ? &g_csGlobal : nullptr);
}
