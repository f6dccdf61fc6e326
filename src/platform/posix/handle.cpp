#include "platform/posix/handle.h"

namespace {

thread_local DWORD g_lastError = ERROR_SUCCESS;

}  // namespace

DWORD GetLastError() { return g_lastError; }

void SetLastError(DWORD error) { g_lastError = error; }

BOOL CloseHandle(HANDLE handle) {
  delete static_cast<HandleObject*>(handle);
  return TRUE;
}
