#include "platform/module_runtime.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <openssl/crypto.h>
#include <unistd.h>

#include "platform/posix/text.h"

namespace {

pid_t g_loadingProcess = 0;

// libcurl's initialisation is never undone, and its name lookups can outlast a transfer.
void KeepLibcurlLoaded() {
  Dl_info library;
  if (!dladdr(reinterpret_cast<void*>(&curl_easy_init), &library)) return;
  if (void* handle = dlopen(library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
    dlclose(handle);
  }
}

}  // namespace

CModuleRuntime::CModuleRuntime() {
  g_loadingProcess = getpid();
  OpenConverters();
  KeepLibcurlLoaded();
  // libcrypto's exit handler is not safe beside an HTTPS transfer. Registered after this point, it
  // would run before the recorder has been stopped. Registered here, it would hang a child that was
  // forked while the transfer held one of libcrypto's locks.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

CModuleRuntime::~CModuleRuntime() {
  // In a forked child a converter may be held by a thread that only the parent has.
  if (getpid() == g_loadingProcess) CloseConverters();
}

HMODULE CurrentModule() {
  Dl_info symbol;
  void* module = nullptr;
  dladdr1(reinterpret_cast<void*>(&CurrentModule), &symbol, &module, RTLD_DL_LINKMAP);
  return static_cast<HMODULE>(module);
}
