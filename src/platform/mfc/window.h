// Windows and device contexts, as far as the library holds on to them.
#pragma once

#include <atomic>

#include "platform/win32.h"

class CWnd {
 public:
  // Returns a temporary object for the handle, or null for a null handle. The module owns the
  // object and gives it to the next handle asked for. Any thread may call it.
  static CWnd* FromHandle(HWND window);

  std::atomic<HWND> m_hWnd = nullptr;
};

class CDC {
 public:
  HDC m_hAttribDC = nullptr;
};
