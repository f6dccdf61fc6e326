#include "platform/successor_file.h"

#include <vector>

namespace {

// Empty when it cannot be read. Not GetNamedSecurityInfoA, which loads a library: the caller may
// hold a CExitGuard.
std::vector<BYTE> SecurityOf(const char* path, SECURITY_INFORMATION parts) {
  DWORD size = 0;
  GetFileSecurityA(path, parts, nullptr, 0, &size);
  std::vector<BYTE> descriptor(size);
  if (!GetFileSecurityA(path, parts, descriptor.data(), size, &size)) return {};
  return descriptor;
}

bool CopySecurity(const char* from, const char* to, SECURITY_INFORMATION parts) {
  std::vector<BYTE> wanted = SecurityOf(from, parts);
  return !wanted.empty() &&
         (SecurityOf(to, parts) == wanted || SetFileSecurityA(to, parts, wanted.data()));
}

}  // namespace

SuccessorFile CreateSuccessorFile(const char* path, const char* predecessor) {
  OwnedHandle file = OwnFileHandle(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  const bool isAlike =
      file && !(GetFileAttributesA(predecessor) & FILE_ATTRIBUTE_REPARSE_POINT) &&
      CopySecurity(predecessor, path, DACL_SECURITY_INFORMATION) &&
      CopySecurity(predecessor, path, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION);
  return {std::move(file), isAlike};
}
