#include "common/module_path.h"

#include "common/code_page.h"
#include "common/path.h"
#include "platform/mfc/app.h"

namespace {

CString ReadModuleFilePath(HMODULE module) {
  for (DWORD room = MAX_PATH;; room *= 2) {
    std::string path(room, '\0');
    const DWORD length = GetModuleFileNameA(module, path.data(), room);
    // A cut can fall one byte short of the room, before a double-byte character.
    if (length + 2 < room) return CString(path.substr(0, length));
  }
}

}  // namespace

CString GetModuleFilePath(HMODULE module) {
  try {
    return ReadModuleFilePath(module);
  } catch (...) {
    AfxMessageBox(ChineseText("文件路径获取出错"));
    return {};
  }
}

CString GetModuleFolder(HMODULE module) { return GetFolderFromPath(GetModuleFilePath(module)); }

CString GetModuleParentFolder(HMODULE module) { return GetFolderFromPath(GetModuleFolder(module)); }

CString GetDllFilePath() {
  return g_strDllFilePath.IsEmpty() ? GetModuleFilePath(AfxGetApp()->m_hInstance)
                                    : g_strDllFilePath;
}

CString GetDllFolder() { return GetFolderFromPath(GetDllFilePath()); }

CString GetDllParentFolder() { return GetFolderFromPath(GetDllFolder()); }

CString GetInstallRoot() {
  const CString parent = GetDllParentFolder();
  const int last = parent.ReverseFind('\\');
  return last >= 0 && parent.Mid(last).CompareNoCase("\\sys") == 0 ? parent.Left(last) : parent;
}

CString GetDllUpperFolder() {
  CString folder = GetDllFolder();
  folder.TrimLeft('\\');
  return folder.Find("\\") < 0 ? folder : GetFolderFromPath(folder);
}
