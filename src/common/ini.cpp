#include "common/ini.h"

#include <algorithm>
#include <cstring>

#include "common/file_status.h"
#include "platform/profile_update.h"

namespace {

constexpr char kMissingValue[] = "error";
constexpr DWORD kValueBufferSize = 1000;

}  // namespace

BOOL ReadIniString(const CString& section, const CString& key, CString& value,
                   const CString& path) {
  if (!FileExists(path)) return FALSE;
  char buffer[kValueBufferSize] = {};
  GetPrivateProfileStringA(section, key, kMissingValue, buffer, kValueBufferSize, path);
  value = buffer;
  return value != kMissingValue;
}

BOOL WriteIniString(const CString& section, const CString& key, const CString& value,
                    const CString& path) {
  if (!FileExists(path)) return FALSE;
  // By bytes, not by characters: a line end after a stray lead byte ends the line all the same.
  std::string line = value.GetString();
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return UpdateProfileString(section, key, line.c_str(), path);
}

std::vector<CString> ReadIniKeys(const CString& section, const CString& path) {
  if (!FileExists(path)) return {};
  // A list that was cut leaves only its two terminators free.
  std::string list;
  for (DWORD room = 16 * kValueBufferSize;; room *= 2) {
    list.assign(room, '\0');
    if (GetPrivateProfileStringA(section, nullptr, "", list.data(), room, path) < room - 2) break;
  }
  std::vector<CString> keys;
  for (const char* key = list.c_str(); *key; key += std::strlen(key) + 1) keys.emplace_back(key);
  return keys;
}
