// An open file, closed when the object goes.
#pragma once

#include <cstdint>

#include "platform/mfc/exception.h"
#include "platform/owned.h"

struct CFileStatus {
  DWORD m_attribute = 0;
};

// Operations on an open file, and Rename, throw CFileException when they fail.
class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0,
    modeWrite = 0x1,
    modeReadWrite = 0x2,
    shareExclusive = 0x0,
    shareDenyWrite = 0x20,
    shareDenyNone = 0x40,
    // Creates a missing file, and empties an existing one unless modeNoTruncate is given too.
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
  };

  explicit CFile(OwnedHandle handle = nullptr) : m_handle(std::move(handle)) {}

  // Returns FALSE, with the file as it was, when it cannot be opened.
  BOOL Open(const char* path, UINT flags);
  void Close() { m_handle.reset(); }

  // Returns the number of bytes read, which is less than `size` only at the end of the file.
  UINT Read(void* buffer, UINT size);
  void Write(const void* data, UINT size);
  void SeekToBegin();
  void SeekToEnd();
  uint64_t GetLength() const;
  void SetLength(int64_t length);

  // Returns FALSE when the path names neither a file nor a folder.
  static BOOL GetStatus(const char* path, CFileStatus& status);
  // Never replaces an existing file.
  static void Rename(const char* from, const char* to);

 private:
  OwnedHandle m_handle;
};
