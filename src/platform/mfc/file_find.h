// A walk over the entries that match a search pattern.
#pragma once

#include "platform/mfc/string.h"
#include "platform/owned.h"

class CFileFind {
 public:
  // Returns FALSE when nothing matches.
  BOOL FindFile(const CString& pattern);

  // Makes the next entry current. Returns FALSE when that entry is the last.
  BOOL FindNextFile();

  CString GetFileName() const { return m_current.cFileName; }
  CString GetFilePath() const { return m_folder + GetFileName(); }
  bool IsDirectory() const { return m_current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY; }

 private:
  Owned<void, FindClose> m_search;
  CString m_folder;
  WIN32_FIND_DATAA m_current = {};
  WIN32_FIND_DATAA m_next = {};
};
