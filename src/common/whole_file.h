// Reading and changing a file in one piece. Any thread may call these functions. They never wait,
// and throw CFileException when a file that is open fails.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/mfc/file.h"
#include "platform/mfc/string.h"

// `share` is one of CFile's share flags. Returns nothing when the file cannot be opened.
std::optional<std::string> ReadWholeFile(const CString& path, UINT share);

// Has `change` edit the content of an existing file, which keeps its owner and rights. The change
// lands whole or not at all, and no other process's comes between the read and the write. Returns
// false when the file cannot be opened or someone else is at work on it.
//
// The new content replaces the file through the draft `path` + ".draft". Where that is not possible
// it is written in place, which a kill in the middle of that one write can damage.
bool UpdateWholeFile(const CString& path, const std::function<void(std::string&)>& change);
