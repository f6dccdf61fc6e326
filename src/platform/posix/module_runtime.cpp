#include "platform/module_runtime.h"

#include <dlfcn.h>

#include "platform/posix/text.h"

CModuleRuntime::CModuleRuntime() { OpenConverters(); }

CModuleRuntime::~CModuleRuntime() { CloseConverters(); }

HMODULE CurrentModule() {
  Dl_info symbol;
  void* module = nullptr;
  dladdr1(reinterpret_cast<void*>(&CurrentModule), &symbol, &module, RTLD_DL_LINKMAP);
  return static_cast<HMODULE>(module);
}
