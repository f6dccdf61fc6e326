#include "common/path.h"

#include <algorithm>

namespace {

int LastSeparator(const CString& path) {
  return std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
}

}  // namespace

CString GetFileNameFromPath(const CString& path) { return path.Mid(path.ReverseFind('\\') + 1); }

CString GetFolderFromPath(const CString& path) { return path.Left(path.ReverseFind('\\')); }

CString LastComponent(const CString& path) { return path.Mid(LastSeparator(path) + 1); }

CString SiblingPath(const CString& path, const CString& name) {
  return path.Left(LastSeparator(path) + 1) + name;
}

int FindExtension(const CString& path) {
  const int dot = path.ReverseFind('.');
  return dot > LastSeparator(path) ? dot : path.GetLength();
}

CString WithClosingBackslash(const CString& folder) {
  return folder.ReverseFind('\\') == folder.GetLength() - 1 ? folder : folder + "\\";
}
