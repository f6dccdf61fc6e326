#include "common/path.h"

#include <algorithm>

CString GetFileNameFromPath(const CString& path) { return path.Mid(path.ReverseFind('\\') + 1); }

CString GetFolderFromPath(const CString& path) { return path.Left(path.ReverseFind('\\')); }

int FindExtension(const CString& path) {
  const int dot = path.ReverseFind('.');
  return dot > std::max(path.ReverseFind('\\'), path.ReverseFind('/')) ? dot : path.GetLength();
}

CString WithClosingBackslash(const CString& folder) {
  return folder.ReverseFind('\\') == folder.GetLength() - 1 ? folder : folder + "\\";
}
