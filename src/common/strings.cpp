#include "common/strings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

char* CopyToNewString(const char* text) {
  const std::string_view source = text ? text : "";
  char* copy = new char[source.size() + 1]();
  source.copy(copy, source.size());
  return copy;
}

char* CloneString(const char* text) { return CopyToNewString(text); }

int IsSameString(const CString& a, const CString& b) { return a == b; }

void* ZeroFill24(void* block) { return std::memset(block, 0, 24); }

int ParseInt(const char* text) {
  return static_cast<int>(std::clamp<int64_t>(ParseInt64(text), INT_MIN, INT_MAX));
}

int64_t ParseInt64(const char* text) { return std::strtoll(text, nullptr, 10); }

CString DecimalText(int64_t number) { return CString(std::to_string(number)); }
