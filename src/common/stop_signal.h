// A request to another thread to end its work.
#pragma once

#include "platform/owned.h"

// Once set it stays set. Any thread may call any member.
class CStopSignal {
 public:
  void Set() { SetEvent(m_event.get()); }
  bool IsSet() const { return Wait(0); }

  // Returns true as soon as the signal is set, or false when the time has run out. A signal whose
  // event could not be made counts as set: work that cannot be stopped must not begin.
  bool Wait(DWORD milliseconds) const {
    return WaitForSingleObject(m_event.get(), milliseconds) != WAIT_TIMEOUT;
  }

  HANDLE Event() const { return m_event.get(); }

 private:
  const OwnedHandle m_event{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
};
