#include "platform/module_runtime.h"

#include <openssl/crypto.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace __gnu_cxx {
void __freeres() noexcept;
}

// libcrypto's exit handler would point into this DLL, and crash a host that has unloaded it.
CModuleRuntime::CModuleRuntime() { OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr); }

// The static C++ run-time allocates a reserve for exceptions at every load and never frees it.
CModuleRuntime::~CModuleRuntime() { __gnu_cxx::__freeres(); }

HMODULE CurrentModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }
