#include "common/ini.h"

#include "common/file_status.h"
#include "platform/ini_text.h"

namespace {

constexpr char kMissingValue[] = "error";
constexpr DWORD kValueBufferSize = 1000;

CString OnOneLine(CString value) {
  value.Replace('\r', ' ');
  value.Replace('\n', ' ');
  return value;
}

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
  return FileExists(path) && WritePrivateProfileStringA(section, key, OnOneLine(value), path);
}

BOOL ReadIniString(const CString& section, const CString& key, CString& value,
                   const IniText& text) {
  const auto found = FindIniValue(text.bytes, section.GetString(), key.GetString());
  value = std::string(found.value_or(kMissingValue), 0, kValueBufferSize - 1).c_str();
  return value != kMissingValue;
}

void WriteIniString(const CString& section, const CString& key, const CString& value,
                    IniText& text) {
  text.bytes =
      WithIniValue(text.bytes, section.GetString(), key.GetString(), OnOneLine(value).GetString());
}

std::vector<CString> ReadIniKeys(const CString& section, const IniText& text) {
  const std::vector<std::string_view> keys = FindIniKeys(text.bytes, section.GetString());
  return {keys.begin(), keys.end()};
}
