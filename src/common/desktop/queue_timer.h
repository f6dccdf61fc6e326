// A timer whose callback runs on a thread of the system's.
#pragma once

#include "platform/win32.h"

// A failure to create or to delete the timer is shown in a message box.
class CQueueTimer {
 public:
  // The first call comes after the due time. A period of 0 gives that call alone.
  CQueueTimer(WAITORTIMERCALLBACK callback, DWORD periodMs, DWORD dueTimeMs, void* parameter);
  CQueueTimer(const CQueueTimer&) = delete;
  // Waits for a running callback, so never destroy a timer from within its own.
  ~CQueueTimer();

 private:
  HANDLE m_hTimer = nullptr;
};
