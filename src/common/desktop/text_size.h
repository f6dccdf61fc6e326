// The extent of a text on a device context.
#pragma once

#include "platform/mfc/string.h"
#include "platform/mfc/window.h"

// Returns 1, or 0 with the outputs untouched when `dc` is null or the text cannot be measured.
int GetTextSize(CDC* dc, const CString& text, int* width, int* height);
