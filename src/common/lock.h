// The process-wide lock and its guard.
#pragma once

#include "platform/win32.h"

// The lock that the host takes with Section_Begin. It guards the recorder's state and files and is
// re-entrant. It exists as long as the application object does.
extern CRITICAL_SECTION g_csGlobal;

// Holds a critical section for its own lifetime. A null section means no locking.
class CQXTest_CRITICAL_SECTION {
 public:
  explicit CQXTest_CRITICAL_SECTION(CRITICAL_SECTION* section) : m_pSection(section) {
    if (m_pSection) EnterCriticalSection(m_pSection);
  }
  CQXTest_CRITICAL_SECTION(const CQXTest_CRITICAL_SECTION&) = delete;
  virtual ~CQXTest_CRITICAL_SECTION() {
    if (m_pSection) LeaveCriticalSection(m_pSection);
  }

 private:
  CRITICAL_SECTION* const m_pSection;
};
