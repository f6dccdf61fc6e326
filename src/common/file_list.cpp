#include "common/file_list.h"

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
