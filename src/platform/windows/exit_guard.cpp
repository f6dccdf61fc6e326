// ExitProcess takes the loader's lock before it ends any thread, so the guard holds that lock. It
// never blocks on it, because an unload holds it while waiting for the recorder.
#include "platform/exit_guard.h"

#include "platform/win32.h"

extern "C" {
LONG WINAPI LdrLockLoaderLock(ULONG flags, ULONG* outcome, ULONG_PTR* cookie);
LONG WINAPI LdrUnlockLoaderLock(ULONG flags, ULONG_PTR cookie);
}

namespace {

constexpr ULONG kTryOnly = 2;
constexpr ULONG kAcquired = 1;
constexpr DWORD kPatienceMs = 20;

}  // namespace

CExitGuard::CExitGuard() {
  for (const DWORD begin = GetTickCount(); GetTickCount() - begin < kPatienceMs; Sleep(1)) {
    ULONG outcome = 0;
    ULONG_PTR cookie = 0;
    if (LdrLockLoaderLock(kTryOnly, &outcome, &cookie) == 0 && outcome == kAcquired) {
      m_cookie = cookie;
      return;
    }
  }
}

CExitGuard::~CExitGuard() {
  if (m_cookie) LdrUnlockLoaderLock(0, m_cookie);
}
