// What a path names. Any thread may ask.
#pragma once

#include "platform/mfc/string.h"
#include "platform/win32.h"

// TRUE only for an existing file that is not a folder.
BOOL FileExists(const CString& path);

BOOL FolderExists(const CString& path);
