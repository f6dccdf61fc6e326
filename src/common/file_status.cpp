#include "common/file_status.h"

#include "platform/mfc/file.h"

BOOL FileExists(const CString& path) {
  CFileStatus status;
  return CFile::GetStatus(path, status) && !(status.m_attribute & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL FolderExists(const CString& path) {
  CFileStatus status;
  return CFile::GetStatus(path, status) && (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY);
}
