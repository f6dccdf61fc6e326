#include "common/draft_file.h"

#include "common/no_throw.h"
#include "common/path.h"
#include "common/strings.h"

namespace {

constexpr int kNamesToTry = 100;

}  // namespace

CDraftFile::CDraftFile(const CString& target) : m_target(target) {
  for (int number = 0; number < kNamesToTry; ++number) {
    m_path = SiblingPath(target, "~draft" + DecimalText(number));
    if (m_file.Open(m_path, CFile::modeCreateNew | CFile::modeWrite)) return;
  }
  throw CFileException("cannot create a file in the target's folder");
}

CDraftFile::~CDraftFile() {
  m_file.Close();
  if (!m_path.IsEmpty()) IgnoreExceptions([&] { DeleteFileA(m_path); });
}

void CDraftFile::Commit() {
  m_file.Close();
  if (!MoveFileExA(m_path, m_target, MOVEFILE_REPLACE_EXISTING)) {
    throw CFileException("cannot replace the target");
  }
  m_path.Empty();
}
