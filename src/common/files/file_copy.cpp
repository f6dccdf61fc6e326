#include "common/files/file_copy.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/file_status.h"
#include "common/files/file_list.h"
#include "common/files/folder_set.h"
#include "common/path.h"
#include "platform/mfc/app.h"
#include "platform/mfc/file.h"

namespace {

constexpr int kNamesToTry = 29;

bool FindFreeName(CString& target) {
  const int dot = FindExtension(target);
  const CString extension = target.Mid(dot);
  CString base = target.Left(dot);
  for (int tried = 0; tried < kNamesToTry; ++tried, base += "[1]") {
    if (!FileExists(base + extension)) {
      target = base + extension;
      return true;
    }
  }
  return false;
}

// Returns whether the file may go to `target`, which the mode may have changed.
bool ApplyPolicy(const CString& source, CString& target, int mode, const char* noFreeNameMessage) {
  if (!FileExists(source)) return false;
  if (mode == kRefuseExisting) return !FileExists(target);
  if (mode != kFindFreeName || FindFreeName(target)) return true;
  AfxMessageBox(ChineseText(noFreeNameMessage));
  return false;
}

// The entry "." stands for the searched folder as a whole.
bool TargetIsInside(const std::vector<FolderEntry>& entries, const CString& targetFolder) {
  const CFolderSet around = CFolderSet::Above(targetFolder);
  return std::any_of(entries.begin(), entries.end(), [&](const FolderEntry& entry) {
    return entry.isFolder && entry.name != ".." && around.Contains(entry.path);
  });
}

// `entered` holds the folders that the walk is in, on both sides.
bool CopyTree(const std::vector<FolderEntry>& entries, const CString& targetFolder, int mode,
              CFolderSet entered) {
  if (entries.empty()) {
    AfxMessageBox(ChineseText("源文件夹不存在"));
    return false;
  }
  if (NamesAFileTwice(entries)) return false;
  CreateDirectoryA(targetFolder, nullptr);
  if (!FolderExists(targetFolder)) return false;
  entered.Add(SiblingPath(entries.front().path, "."));
  entered.Add(targetFolder);

  bool complete = true;
  for (const FolderEntry& entry : entries) {
    if (entry.IsDots()) continue;
    CString target = targetFolder + "\\" + entry.name;
    if (entry.isFolder) {
      complete &= !entered.Contains(entry.path) &&
                  CopyTree(FindEntries(entry.path + "\\*.*"), target, mode, entered);
    } else if (!CopyFileWithPolicy(entry.path, target, mode)) {
      return false;
    }
  }
  return complete;
}

}  // namespace

int CopyFileWithPolicy(const CString& source, CString& target, int mode) {
  // The caller may pass one object for both.
  const CString from = source;
  return ApplyPolicy(from, target, mode, "文件夹内的文件过多,复制文件出错!") &&
         CopyFileA(from, target, FALSE);
}

int RenameFileWithPolicy(const CString& source, CString& target, int mode) {
  const CString from = source;
  try {
    if (!ApplyPolicy(from, target, mode, "文件夹内的文件过多,重命名文件出错!")) return 0;
    CFile::Rename(from, target);
    return 1;
  } catch (...) {
    AfxMessageBox(ChineseText("未知情况，重命名文件出错! ") + from + " " + target);
    return 0;
  }
}

int CopyFolder(const CString& pattern, const CString& targetFolder, int mode) {
  // Such a pattern finds only an entry that is never copied, or on Windows one with a wrong path.
  const bool endsInDots = LastComponent(pattern) == "." || LastComponent(pattern) == "..";
  const auto entries = endsInDots ? std::vector<FolderEntry>() : FindEntries(pattern);
  return !TargetIsInside(entries, targetFolder) && CopyTree(entries, targetFolder, mode, {});
}
