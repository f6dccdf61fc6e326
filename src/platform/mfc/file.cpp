#include "platform/mfc/file.h"

namespace {

void Require(bool succeeded, const char* failure) {
  if (!succeeded) throw CFileException(failure);
}

DWORD AccessFor(UINT flags) {
  if (flags & CFile::modeReadWrite) return GENERIC_READ | GENERIC_WRITE;
  return flags & CFile::modeWrite ? GENERIC_WRITE : GENERIC_READ;
}

DWORD ShareFor(UINT flags) {
  if (flags & CFile::shareDenyNone) return FILE_SHARE_READ | FILE_SHARE_WRITE;
  return flags & CFile::shareDenyWrite ? FILE_SHARE_READ : 0;
}

DWORD DispositionFor(UINT flags) {
  if (!(flags & CFile::modeCreate)) return OPEN_EXISTING;
  return flags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

void Seek(HANDLE file, int64_t distance, DWORD origin) {
  Require(SetFilePointerEx(file, {.QuadPart = distance}, nullptr, origin),
          "cannot seek in the file");
}

}  // namespace

BOOL CFile::Open(const char* path, UINT flags) {
  m_handle = OwnFileHandle(CreateFileA(path, AccessFor(flags), ShareFor(flags), nullptr,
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

void CFile::SeekToBegin() { Seek(m_handle.get(), 0, FILE_BEGIN); }

void CFile::SeekToEnd() { Seek(m_handle.get(), 0, FILE_END); }

uint64_t CFile::GetLength() const {
  LARGE_INTEGER size = {};
  Require(GetFileSizeEx(m_handle.get(), &size), "cannot measure the file");
  return size.QuadPart;
}

void CFile::SetLength(int64_t length) {
  Seek(m_handle.get(), length, FILE_BEGIN);
  Require(SetEndOfFile(m_handle.get()), "cannot set the file's length");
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
