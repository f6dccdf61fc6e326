// The system rewrites an INI file in place. So it is given a copy, which then replaces the file.
#include "platform/profile_update.h"

#include <string>

BOOL UpdateProfileString(const char* section, const char* key, const char* value,
                         const char* path) {
  const std::string copy = std::string(path) + "." + std::to_string(GetCurrentThreadId());
  const BOOL replaced = CopyFileA(path, copy.c_str(), FALSE) &&
                        WritePrivateProfileStringA(section, key, value, copy.c_str()) &&
                        MoveFileExA(copy.c_str(), path, MOVEFILE_REPLACE_EXISTING);
  if (replaced) return TRUE;

  const DWORD error = GetLastError();
  SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(copy.c_str());
  // A file that cannot be replaced may still be writable: its folder is protected, a reader has it
  // open, or its path leaves no room for the copy's name.
  const bool inPlaceMayWork =
      error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || copy.size() >= MAX_PATH;
  return inPlaceMayWork && WritePrivateProfileStringA(section, key, value, path);
}
