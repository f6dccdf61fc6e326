// Changing an INI file without ever leaving it half written.
#pragma once

#include "platform/win32.h"

// As WritePrivateProfileStringA on an existing file, but a killed process or a full disk leaves
// the old content intact.
BOOL UpdateProfileString(const char* section, const char* key, const char* value, const char* path);
