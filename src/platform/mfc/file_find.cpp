#include "platform/mfc/file_find.h"

#include <algorithm>

BOOL CFileFind::FindFile(const CString& pattern) {
  const HANDLE search = FindFirstFileA(pattern, &m_next);
  m_search.reset(search == INVALID_HANDLE_VALUE ? nullptr : search);
  m_folder = pattern.Left(std::max(pattern.ReverseFind('\\'), pattern.ReverseFind('/')) + 1);
  return m_search != nullptr;
}

BOOL CFileFind::FindNextFile() {
  m_current = m_next;
  return m_search && ::FindNextFileA(m_search.get(), &m_next);
}
