// Puts a monotonic clock that can jump in place of the C library's, for the whole process.
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "support/process.h"

namespace {

std::atomic<time_t> g_skippedSeconds = 0;

}  // namespace

extern "C" [[gnu::visibility("default")]] int clock_gettime(clockid_t clock,
                                                            timespec* time) noexcept {
  const int result = syscall(SYS_clock_gettime, clock, time);
  if (clock == CLOCK_MONOTONIC) time->tv_sec += g_skippedSeconds;
  return result;
}

void SkipTime(void*, std::chrono::milliseconds time) { g_skippedSeconds += time.count() / 1000; }
