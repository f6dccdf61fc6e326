// What the library needs from the platform between load and unload, apart from Win32.
#pragma once

#include "platform/win32.h"

// The first global to be built and the last to go. It acquires up front what another thread could
// not acquire while the library unloads, and gives back what a static run-time would leak.
class CModuleRuntime {
 public:
  CModuleRuntime();
  CModuleRuntime(const CModuleRuntime&) = delete;
  ~CModuleRuntime();
};

// Returns the module that this code is linked into. Call it only while the module loads.
HMODULE CurrentModule();
