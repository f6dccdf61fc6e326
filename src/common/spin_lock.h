// Protection for a text that host threads copy or replace without the process-wide lock.
#pragma once

#include <atomic>

#include "platform/win32.h"

// Held through std::lock_guard for one assignment and never around another lock, so it adds no
// lock order and nobody waits behind the host or a transfer for it.
class CSpinLock {
 public:
  void lock() {
    while (m_held.test_and_set(std::memory_order_acquire)) Sleep(1);
  }
  void unlock() { m_held.clear(std::memory_order_release); }

 private:
  std::atomic_flag m_held;
};
