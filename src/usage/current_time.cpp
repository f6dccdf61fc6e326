#include "usage/current_time.h"

#include "platform/win32.h"

int64_t GetCurrentTimeMs() {
  constexpr int64_t kTicksPerMs = 10'000;
  constexpr int64_t kMsFrom1601To1970 = 11'644'473'600'000;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return (int64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime) / kTicksPerMs - kMsFrom1601To1970;
}
