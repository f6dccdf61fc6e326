// The process-wide lock, its guard, and a way to take it that can be given up.
#pragma once

#include <functional>

#include "platform/owned.h"

// The lock that the host takes with Section_Begin. It guards the recorder's state and files and is
// re-entrant. It exists as long as the application object does.
extern CRITICAL_SECTION g_csGlobal;

// As EnterCriticalSection, but a thread that has to wait for g_csGlobal lets a poller go first.
void EnterSection(CRITICAL_SECTION* section);

using HeldLock = Owned<CRITICAL_SECTION, LeaveCriticalSection>;

// Tries for g_csGlobal as long as `pauseAndGoOn`, which must not throw, returns true. The result is
// empty when the lock was not had. One thread polls at a time.
HeldLock PollGlobalLock(const std::function<bool()>& pauseAndGoOn);

// Holds a critical section for its own lifetime. A null section means no locking.
class CQXTest_CRITICAL_SECTION {
 public:
  explicit CQXTest_CRITICAL_SECTION(CRITICAL_SECTION* section) : m_pSection(section) {
    if (m_pSection) EnterSection(m_pSection);
  }
  CQXTest_CRITICAL_SECTION(const CQXTest_CRITICAL_SECTION&) = delete;
  virtual ~CQXTest_CRITICAL_SECTION() {
    if (m_pSection) LeaveCriticalSection(m_pSection);
  }

 private:
  CRITICAL_SECTION* const m_pSection;
};
