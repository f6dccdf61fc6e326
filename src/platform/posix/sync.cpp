#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <new>

#include "platform/posix/handle.h"

namespace {

// A bare futex: a condition variable that has a waiter cannot be destroyed in a forked child.
struct Event : HandleObject {
  std::atomic<int> isSet = 0;
};

}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(section, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

// Windows lets a section be deleted while it is held, which POSIX forbids. A Linux mutex owns
// nothing, so it is simply left.
void DeleteCriticalSection(CRITICAL_SECTION*) {}

void EnterCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_lock(section); }

BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) {
  return pthread_mutex_trylock(section) == 0;
}

void LeaveCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_unlock(section); }

HANDLE CreateEventA(void*, BOOL, BOOL, const char*) {
  Event* event = new (std::nothrow) Event;
  return event ? event->AsHandle() : nullptr;
}

BOOL SetEvent(HANDLE event) {
  if (!event) return FALSE;
  std::atomic<int>& isSet = ObjectOf<Event>(event).isSet;
  isSet = 1;
  syscall(SYS_futex, &isSet, FUTEX_WAKE_PRIVATE, INT_MAX);
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE event, DWORD milliseconds) {
  using namespace std::chrono_literals;
  if (!event) return WAIT_FAILED;
  std::atomic<int>& isSet = ObjectOf<Event>(event).isSet;
  const auto deadline = std::chrono::steady_clock::now() + milliseconds * 1ms;
  while (!isSet) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= 0ns) return WAIT_TIMEOUT;
    const timespec limit = {left / 1s, left % 1s / 1ns};
    syscall(SYS_futex, &isSet, FUTEX_WAIT_PRIVATE, 0, &limit);
  }
  return WAIT_OBJECT_0;
}
