#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/win32.h"

using namespace std::chrono_literals;

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(milliseconds * 1ms); }

DWORD GetTickCount() {
  return static_cast<DWORD>(std::chrono::steady_clock::now().time_since_epoch() / 1ms);
}

void GetSystemTimeAsFileTime(FILETIME* now) {
  constexpr int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;
  const int64_t ticks =
      std::chrono::system_clock::now().time_since_epoch() / 100ns + kTicksFrom1601To1970;
  *now = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

void GetLocalTime(SYSTEMTIME* now) {
  const std::time_t seconds = std::time(nullptr);
  std::tm local = {};
  localtime_r(&seconds, &local);
  *now = {WORD(local.tm_year + 1900), WORD(local.tm_mon + 1), WORD(local.tm_mday),
          WORD(local.tm_hour),        WORD(local.tm_min),     WORD(local.tm_sec)};
}

__time64_t _time64(__time64_t*) { return std::time(nullptr); }

int _localtime64_s(std::tm* local, const __time64_t* time) {
  const std::time_t seconds = *time;
  return localtime_r(&seconds, local) ? 0 : EINVAL;
}
