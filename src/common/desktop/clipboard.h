// Text on the clipboard, which is held only for the length of a call. Any thread may call these.
#pragma once

#include "platform/mfc/string.h"
#include "platform/win32.h"

// Returns nonzero when the text was placed.
int SetClipboardText(HWND owner, const CString& text);

// Returns nonzero when the clipboard could be opened. `text` is empty when it holds none.
int GetClipboardText(HWND owner, CString& text);
