// Copying and moving files, with a choice of what to do about a target that exists. Any thread may
// call these functions; some failures show a message box, which blocks it.
#pragma once

#include "platform/mfc/string.h"

// The modes. Under any other, a copy overwrites the target and a rename fails.
inline constexpr int kRefuseExisting = 1;
// Tries report[1].txt, report[1][1].txt and so on, with up to 28 markers, and sets `target` to the
// name that was taken.
inline constexpr int kFindFreeName = 2;

// Return 1 when the file was copied or moved, else 0.
int CopyFileWithPolicy(const CString& source, CString& target, int mode);
int RenameFileWithPolicy(const CString& source, CString& target, int mode);

// Copies what matches the pattern ("C:\folder\*.*" for a folder's content), with all that lies
// below it, into the target folder, which is created. Returns 1 when everything was copied. A file
// that fails ends the copy of its own folder; a subfolder that fails does not end that of its
// parent. A target inside the tree is refused, and a link that leads back into it is a subfolder
// that fails. So is one whose names the code page cannot tell apart. A pattern that ends in "." or
// ".." matches nothing.
int CopyFolder(const CString& pattern, const CString& targetFolder, int mode);
