#include "common/desktop/windows_version.h"

#include <optional>

#include "platform/win32.h"

namespace {

// `size` tells the system how much of the structure to fill.
std::optional<OSVERSIONINFOEXA> ReadVersion(DWORD size) {
  OSVERSIONINFOEXA version = {};
  version.dwOSVersionInfoSize = size;
  if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version))) return std::nullopt;
  return version;
}

// Returns null for a version without a name. Hosts know the names with their closing blanks.
const char* NameOf(const OSVERSIONINFOEXA& version) {
  const auto is = [&](DWORD major, DWORD minor) {
    return version.dwMajorVersion == major && version.dwMinorVersion == minor;
  };
  const char edition = version.szCSDVersion[1];
  const bool isWorkstation = version.wProductType == VER_NT_WORKSTATION;

  switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
      return "Microsoft Win32s ";
    case VER_PLATFORM_WIN32_WINDOWS:
      if (is(4, 0) && (edition == 'C' || edition == 'B')) return "Microsoft Windows 95 OSR2 ";
      if (is(4, 0)) return "Microsoft Windows 95 ";
      if (is(4, 10)) return edition == 'A' ? "Microsoft Windows 98 SE " : "Microsoft Windows 98 ";
      if (is(4, 90)) return "Microsoft Windows Me ";
      break;
    case VER_PLATFORM_WIN32_NT:
      if (version.dwMajorVersion <= 4) return "Microsoft Windows NT ";
      if (is(5, 0)) return "Microsoft Windows 2000 ";
      if (is(5, 1)) return "Microsoft Windows XP ";
      if (is(6, 0)) return isWorkstation ? "Windows Vista " : "Windows Server 2008 ";
      if (is(6, 1)) return isWorkstation ? "Windows 7 " : "Windows Server 2008 R2 ";
      if (is(6, 2)) return "Windows 8";
      if (is(6, 3)) return "Windows 8.1";
      if (is(10, 0)) return "Windows 10";
      break;
  }
  return nullptr;
}

}  // namespace

int IsBeforeVista() {
  const auto version = ReadVersion(sizeof(OSVERSIONINFOEXA));
  return !version || version->dwMajorVersion < 6;
}

int GetWindowsVersionName(CString& name) {
  auto version = ReadVersion(sizeof(OSVERSIONINFOEXA));
  if (!version) version = ReadVersion(sizeof(OSVERSIONINFOA));
  if (!version) return 0;
  if (const char* known = NameOf(*version)) name = known;
  return 1;
}
