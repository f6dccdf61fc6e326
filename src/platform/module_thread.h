// A thread that can be waited for while the library unloads, when the loader's lock is held.
#pragma once

#include <memory>

#include "platform/win32.h"

// Start and Join may come from different threads, but not at the same time.
class CModuleThread {
 public:
  CModuleThread();
  ~CModuleThread();

  // Runs `procedure`, which must not throw, on a new thread. Returns false when none can be made.
  bool Start(LPTHREAD_START_ROUTINE procedure, void* parameter);

  // Returns once the thread runs no code of this module any more; at once when it was never started
  // or the process has ended it. The caller has asked the procedure to return.
  void Join();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};
