// Each timer has a thread of its own, so its callbacks never overlap.
#include <algorithm>
#include <thread>

#include "platform/owned.h"
#include "platform/posix/handle.h"

namespace {

class Timer : public HandleObject {
 public:
  Timer(WAITORTIMERCALLBACK callback, void* parameter, DWORD dueTime, DWORD period)
      : m_thread(&Timer::Run, this, callback, parameter, dueTime, period) {}

  ~Timer() override {
    SetEvent(m_deleted.get());
    m_thread.join();
  }

 private:
  void Run(WAITORTIMERCALLBACK callback, void* parameter, DWORD wait, DWORD period) const {
    while (WaitForSingleObject(m_deleted.get(), wait) == WAIT_TIMEOUT) {
      const DWORD begin = GetTickCount();
      callback(parameter, TRUE);
      if (period == 0) return;
      wait = period - std::min(GetTickCount() - begin, period);
    }
  }

  const OwnedHandle m_deleted{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  std::thread m_thread;
};

BOOL FailWith(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace

BOOL CreateTimerQueueTimer(HANDLE* timer, HANDLE, WAITORTIMERCALLBACK callback, void* parameter,
                           DWORD dueTime, DWORD period, ULONG) {
  try {
    *timer = (new Timer(callback, parameter, dueTime, period))->AsHandle();
    return TRUE;
  } catch (const std::exception&) {
    return FailWith(ERROR_NOT_ENOUGH_MEMORY);
  }
}

BOOL DeleteTimerQueueTimer(HANDLE, HANDLE timer, HANDLE) {
  return timer ? CloseHandle(timer) : FailWith(ERROR_INVALID_PARAMETER);
}
