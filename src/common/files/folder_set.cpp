#include "common/files/folder_set.h"

#include <optional>

#include "common/file_status.h"
#include "common/path.h"
#include "platform/owned.h"

namespace {

std::optional<std::array<DWORD, 3>> IdentityOf(const CString& path) {
  const OwnedHandle handle =
      OwnFileHandle(CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!handle || !GetFileInformationByHandle(handle.get(), &info)) return std::nullopt;
  if (info.nFileIndexHigh == 0 && info.nFileIndexLow == 0) return std::nullopt;
  return {{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow}};
}

}  // namespace

bool IsSameFile(const CString& a, const CString& b) {
  const auto identity = IdentityOf(a);
  return identity && identity == IdentityOf(b);
}

CFolderSet CFolderSet::Above(const CString& folder) {
  CFolderSet folders;
  CString path = FolderExists(folder) ? folder : SiblingPath(folder, ".");
  // The root is its own parent.
  for (auto identity = IdentityOf(path); identity && folders.m_identities.insert(*identity).second;
       identity = IdentityOf(path)) {
    path += "\\..";
  }
  return folders;
}

bool CFolderSet::Add(const CString& folder) {
  const auto identity = IdentityOf(folder);
  return !identity || m_identities.insert(*identity).second;
}

bool CFolderSet::Contains(const CString& folder) const {
  const auto identity = IdentityOf(folder);
  return identity && m_identities.contains(*identity);
}
