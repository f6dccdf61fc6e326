// The system rewrites an INI file in place. So it is given a copy, which then replaces the file.
#include "platform/profile_update.h"

#include <string>

#include "platform/owned.h"

namespace {

// Not CopyFileA, which may load a library, and the caller may hold a CExitGuard.
bool CopyContent(const char* source, const char* target) {
  const OwnedHandle in = OwnFileHandle(
      CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!in) return false;
  const OwnedHandle out =
      OwnFileHandle(CreateFileA(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  char buffer[16384];
  for (DWORD count, written; out && ReadFile(in.get(), buffer, sizeof buffer, &count, nullptr);) {
    if (count == 0) return true;
    if (!WriteFile(out.get(), buffer, count, &written, nullptr) || written != count) break;
  }
  return false;
}

}  // namespace

BOOL UpdateProfileString(const char* section, const char* key, const char* value,
                         const char* path) {
  const std::string copy = std::string(path) + "." + std::to_string(GetCurrentThreadId());
  const BOOL replaced = CopyContent(path, copy.c_str()) &&
                        WritePrivateProfileStringA(section, key, value, copy.c_str()) &&
                        MoveFileExA(copy.c_str(), path, MOVEFILE_REPLACE_EXISTING);
  if (replaced) return TRUE;

  const DWORD error = GetLastError();
  DeleteFileA(copy.c_str());
  // A file that cannot be replaced may still be writable: its folder is protected, a reader has it
  // open, or its path leaves no room for the copy's name.
  const bool inPlaceMayWork =
      error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || copy.size() >= MAX_PATH;
  return inPlaceMayWork && WritePrivateProfileStringA(section, key, value, path);
}
