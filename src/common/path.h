// Taking paths apart at their backslashes, as texts. Any thread may call these functions.
#pragma once

#include "platform/mfc/string.h"

// Returns what follows the last backslash, or the whole path when it has none.
CString GetFileNameFromPath(const CString& path);

// Returns what precedes the last backslash, or the empty text when the path has none.
CString GetFolderFromPath(const CString& path);

// Returns the last component. Either slash separates.
CString LastComponent(const CString& path);

// Returns the path with `name` in place of its last component. Either slash separates.
CString SiblingPath(const CString& path, const CString& name);

// Returns the position of the "." that starts the extension: the last one in the file name. Without
// an extension, returns the length of the path.
int FindExtension(const CString& path);

// Returns the folder ending with one backslash more if it has none, ready for a name to follow.
// The empty text, which stands for the current folder, stays empty.
CString WithClosingBackslash(const CString& folder);
