// Telling whether two paths name one folder, whatever their spelling and the links in them. Walks
// over a tree use it to end.
#pragma once

#include <array>
#include <set>

#include "platform/mfc/string.h"
#include "platform/win32.h"

// Returns false also when that cannot be told. Folders count as files.
bool IsSameFile(const CString& a, const CString& b);

// A folder that cannot be opened, or whose file system has no identities, is in no set.
class CFolderSet {
 public:
  // Returns the folder, which need not exist yet, and every folder above it.
  static CFolderSet Above(const CString& folder);

  // Returns false when the folder is in the set already.
  bool Add(const CString& folder);
  bool Contains(const CString& folder) const;

 private:
  std::set<std::array<DWORD, 3>> m_identities;
};
