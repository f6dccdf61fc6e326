#include "platform/module_runtime.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace __gnu_cxx {
void __freeres() noexcept;
}

CModuleRuntime::CModuleRuntime() = default;

// The static C++ run-time allocates a reserve for exceptions at every load and never frees it.
CModuleRuntime::~CModuleRuntime() { __gnu_cxx::__freeres(); }

HMODULE CurrentModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }
