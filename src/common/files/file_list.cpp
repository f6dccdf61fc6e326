#include "common/files/file_list.h"

#include <algorithm>

#include "common/files/folder_set.h"
#include "common/path.h"
#include "platform/mfc/file_find.h"

std::vector<FolderEntry> FindEntries(const CString& pattern) {
  std::vector<FolderEntry> entries;
  CFileFind finder;
  for (BOOL more = finder.FindFile(pattern); more;) {
    more = finder.FindNextFile();
    entries.push_back({finder.GetFileName(), finder.GetFilePath(), finder.IsDirectory()});
  }
  return entries;
}

bool NamesAFileTwice(std::vector<FolderEntry> entries) {
  std::ranges::sort(entries, [](const FolderEntry& a, const FolderEntry& b) {
    return a.name.CompareNoCase(b.name) < 0;
  });
  // Whether case tells two names apart is up to the file system.
  const auto areOne = [](const FolderEntry& a, const FolderEntry& b) {
    return a.name == b.name || (a.name.CompareNoCase(b.name) == 0 && IsSameFile(a.path, b.path));
  };
  return std::ranges::adjacent_find(entries, areOne) != entries.end();
}

int ListFiles(const CString& pattern, CStringArray& names) {
  for (const FolderEntry& entry : FindEntries(pattern)) names.Add(entry.name);
  return 1;
}

int ListFileTitles(const CString& pattern, CStringArray& names) {
  for (const FolderEntry& entry : FindEntries(pattern)) {
    names.Add(entry.name.Left(FindExtension(entry.name)));
  }
  return 1;
}
