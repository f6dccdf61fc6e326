// Where modules lie. Any thread may ask, once the library is loaded.
//
// Paths are read whole, whatever their length. When one cannot be read the result is empty; when
// that is due to an exception, the user is first shown a message box. No folder ends with a
// backslash.
#pragma once

#include "platform/mfc/string.h"
#include "platform/win32.h"

CString GetModuleFilePath(HMODULE module);
CString GetModuleFolder(HMODULE module);
// Empty when the module's folder holds no backslash.
CString GetModuleParentFolder(HMODULE module);

// This library's own file, read once at load. Asking the system can take the loader's lock, for
// which the recorder must not wait. While it is empty, the system is asked all the same.
extern CString g_strDllFilePath;

// The same for this library's own module.
CString GetDllFilePath();
CString GetDllFolder();
CString GetDllParentFolder();

// The folder above the library's, or the one above that when it is named "sys" in any case.
CString GetInstallRoot();

// The folder above the library's without leading backslashes. A folder that then holds no backslash
// is returned whole.
CString GetDllUpperFolder();
