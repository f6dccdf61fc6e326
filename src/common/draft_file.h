// Writing a file so that what stood there before stays intact until the new content is complete.
#pragma once

#include "platform/mfc/file.h"
#include "platform/mfc/string.h"

// Every member throws CFileException when it fails. A draft that is not committed is deleted.
class CDraftFile {
 public:
  // Creates the draft beside the target.
  explicit CDraftFile(const CString& target);
  CDraftFile(const CDraftFile&) = delete;
  ~CDraftFile();

  void Write(const void* data, UINT size) { m_file.Write(data, size); }

  // Puts the draft in the target's place. A link that stands there is replaced, not followed.
  void Commit();

 private:
  const CString m_target;
  CString m_path;
  CFile m_file;
};
