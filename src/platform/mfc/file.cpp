#include "platform/mfc/file.h"

namespace {

void Require(bool succeeded, const char* failure) {
  if (!succeeded) throw CFileException(failure);
}

DWORD AccessFor(UINT flags) {
  if (flags & CFile::modeReadWrite) return GENERIC_READ | GENERIC_WRITE;
  return flags & CFile::modeWrite ? GENERIC_WRITE : GENERIC_READ;
}

DWORD DispositionFor(UINT flags) {
  if (flags & CFile::modeCreateNew) return CREATE_NEW;
  if (!(flags & CFile::modeCreate)) return OPEN_EXISTING;
  return flags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

BOOL CFile::Open(const char* path, UINT flags) {
  const DWORD share = flags & shareDenyNone ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
  m_handle = OwnFileHandle(CreateFileA(path, AccessFor(flags), share, nullptr,
                                       DispositionFor(flags), FILE_ATTRIBUTE_NORMAL, nullptr));
  return m_handle != nullptr;
}

UINT CFile::Read(void* buffer, UINT size) {
  DWORD done = 0;
  Require(ReadFile(m_handle.get(), buffer, size, &done, nullptr), "cannot read the file");
  return done;
}

void CFile::Write(const void* data, UINT size) {
  DWORD done = 0;
  Require(WriteFile(m_handle.get(), data, size, &done, nullptr) && done == size,
          "cannot write the file");
}

void CFile::SeekToEnd() {
  Require(SetFilePointerEx(m_handle.get(), {}, nullptr, FILE_END), "cannot seek in the file");
}

uint64_t CFile::GetLength() const {
  LARGE_INTEGER size = {};
  Require(GetFileSizeEx(m_handle.get(), &size), "cannot measure the file");
  return size.QuadPart;
}

BOOL CFile::GetStatus(const char* path, CFileStatus& status) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return FALSE;
  status.m_attribute = attributes;
  return TRUE;
}

void CFile::Rename(const char* from, const char* to) {
  Require(MoveFileExA(from, to, MOVEFILE_COPY_ALLOWED), "cannot rename the file");
}
