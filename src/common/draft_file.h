// Writing a file so that what stood there before stays intact until the new content is complete.
#pragma once

#include "platform/mfc/file.h"
#include "platform/mfc/string.h"

// An instance serves one thread. A draft that is not committed is deleted.
class CDraftFile {
 public:
  explicit CDraftFile(const CString& target) : m_target(target) {}
  CDraftFile(const CDraftFile&) = delete;
  ~CDraftFile();

  // Creates the draft at a path beside the target, with the target's rights and, where we may, its
  // owner. Returns false when the path is taken or the folder cannot be written.
  bool CreateAt(CString path);

  // The same under any free name. Refuses a target that is read-only.
  bool Create();

  // Whether a commit would change nothing about the target but its content.
  bool IsLikeTarget() const { return m_isLikeTarget; }

  // Throws CFileException.
  void Write(const void* data, UINT size) { m_file.Write(data, size); }

  // Puts the draft in the target's place. A link that stands there is replaced, not followed. After
  // a failure the draft is still open, and may be committed again.
  bool Commit();

 private:
  const CString m_target;
  // Empty while there is no draft.
  CString m_path;
  CFile m_file;
  bool m_isLikeTarget = false;
};
