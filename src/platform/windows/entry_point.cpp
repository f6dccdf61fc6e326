// The DLL's entry point. Loading and unloading proper are the work of the globals in frame/; what
// is left here is to release the state of the libraries that are linked in.
#include <openssl/crypto.h>

#include "platform/win32.h"
#include "platform/windows/runtime_threads.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsExiting) {
  if (reason == DLL_THREAD_DETACH) {
    OPENSSL_thread_stop();
    ReleaseRuntimeThreadData();
  }
  // At exit there is no need, and a thread that Windows has ended may hold one of its locks.
  if (reason == DLL_PROCESS_DETACH && !processIsExiting) OPENSSL_cleanup();
  return TRUE;
}
