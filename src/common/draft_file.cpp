#include "common/draft_file.h"

#include "common/file_status.h"
#include "common/no_throw.h"
#include "common/path.h"
#include "common/strings.h"
#include "platform/successor_file.h"

namespace {

constexpr int kNamesToTry = 100;

}  // namespace

CDraftFile::~CDraftFile() {
  if (!m_path.IsEmpty()) IgnoreExceptions([&] { DeleteFileA(m_path); });
}

bool CDraftFile::CreateAt(CString path) {
  SuccessorFile file = CreateSuccessorFile(path, m_target);
  if (!file.handle) return false;
  m_path = std::move(path);
  m_file = CFile(std::move(file.handle));
  m_isLikeTarget = file.isAlike;
  return true;
}

bool CDraftFile::Create() {
  // A rename does not ask whether the file that it replaces may be written.
  if (FileExists(m_target) && !CFile().Open(m_target, CFile::modeWrite | CFile::shareDenyNone)) {
    return false;
  }
  for (int number = 0; number < kNamesToTry; ++number) {
    if (CreateAt(SiblingPath(m_target, "~draft" + DecimalText(number)))) return true;
  }
  return false;
}

bool CDraftFile::Commit() {
  if (!MoveFileExA(m_path, m_target, MOVEFILE_REPLACE_EXISTING)) return false;
  m_path.Empty();
  m_file.Close();
  return true;
}
