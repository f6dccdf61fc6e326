// One reading of the clock, in local time.
#pragma once

#include "platform/win32.h"

// When the reading has no local time, the parts of the date are 0 and those of the time -1.
class CTime {
 public:
  static CTime Now() { return CTime(_time64(nullptr)); }

  explicit CTime(__time64_t time) : m_valid(_localtime64_s(&m_local, &time) == 0) {}

  int GetYear() const { return m_valid ? m_local.tm_year + 1900 : 0; }
  int GetMonth() const { return m_valid ? m_local.tm_mon + 1 : 0; }
  int GetDay() const { return m_valid ? m_local.tm_mday : 0; }
  int GetHour() const { return m_valid ? m_local.tm_hour : -1; }
  int GetMinute() const { return m_valid ? m_local.tm_min : -1; }
  int GetSecond() const { return m_valid ? m_local.tm_sec : -1; }

 private:
  tm m_local = {};
  bool m_valid;
};
