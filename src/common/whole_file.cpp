#include "common/whole_file.h"

#include <climits>

#include "common/draft_file.h"
#include "common/file_status.h"

namespace {

constexpr UINT kForUpdate = CFile::modeReadWrite | CFile::shareDenyWrite;

std::optional<std::string> OpenAndRead(CFile& file, const CString& path, UINT flags) {
  if (!file.Open(path, flags)) return std::nullopt;
  const uint64_t length = file.GetLength();
  if (length > INT_MAX) return std::nullopt;
  std::string bytes(length, '\0');
  bytes.resize(file.Read(bytes.data(), static_cast<UINT>(length)));
  return bytes;
}

// A draft that nobody has open is a killed writer's. Returns false for one that is in use.
bool ClearOldDraft(const CString& path) {
  if (!FileExists(path)) return true;
  if (!CFile().Open(path, CFile::modeRead) && GetLastError() == ERROR_SHARING_VIOLATION) {
    return false;
  }
  DeleteFileA(path);
  return true;
}

// The file grows first, so that a full disk shows before any old byte is touched.
void Overwrite(CFile& file, std::string_view content) {
  const uint64_t oldLength = file.GetLength();
  if (content.size() > oldLength) {
    const std::string room(content.size() - oldLength, '\n');
    try {
      file.SeekToEnd();
      file.Write(room.data(), static_cast<UINT>(room.size()));
    } catch (const CFileException&) {
      file.SetLength(oldLength);
      throw;
    }
  }
  file.SeekToBegin();
  file.Write(content.data(), static_cast<UINT>(content.size()));
  file.SetLength(content.size());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const CString& path, UINT share) {
  CFile file;
  return OpenAndRead(file, path, CFile::modeRead | share);
}

bool UpdateWholeFile(const CString& path, const std::function<void(std::string&)>& change) {
  CFile file;
  const std::optional<std::string> before = OpenAndRead(file, path, kForUpdate);
  const CString draftPath = path + ".draft";
  if (!before || !ClearOldDraft(draftPath)) return false;
  std::string after = *before;
  change(after);
  if (after == before) return true;

  CDraftFile draft(path);
  if (draft.CreateAt(draftPath) && draft.IsLikeTarget()) {
    draft.Write(after.data(), static_cast<UINT>(after.size()));
    if (draft.Commit()) return true;
    // Windows replaces no file that is open. Meanwhile the open draft keeps other writers out.
    file.Close();
    if (draft.Commit()) return true;
    if (OpenAndRead(file, path, kForUpdate) != before) return false;
  }
  Overwrite(file, after);
  return true;
}
