// The entries that match a search pattern such as "C:\folder\*.txt", in the system's order. The
// entries "." and ".." are among them when they match. Any thread may list.
#pragma once

#include <vector>

#include "platform/mfc/array.h"

struct FolderEntry {
  bool IsDots() const { return name == "." || name == ".."; }

  CString name, path;
  bool isFolder;
};

std::vector<FolderEntry> FindEntries(const CString& pattern);

// Windows lists a character that the code page lacks as a similar one, "m².txt" as "m2.txt". When
// that name is taken, one file is reached twice and the other not at all.
bool NamesAFileTwice(std::vector<FolderEntry> entries);

// Append the names, or the names without their last "." and what follows it. Return 1, whether or
// not anything matched.
int ListFiles(const CString& pattern, CStringArray& names);
int ListFileTitles(const CString& pattern, CStringArray& names);
