// The configuration INI file that the host names.
#pragma once

#include "platform/mfc/string.h"

// The section that holds the services' addresses and credentials.
inline constexpr char kServiceSection[] = "ComponentUrl";

// Empty until the host names a file. Reach it through the two functions below.
extern CString g_strConfigIniPath;

// Returns a copy of the path without waiting for g_csGlobal. Any thread may call it.
CString GetConfigIniPath();

// Replaces the path under g_csGlobal, so that a report pass sees one path from start to end.
void SetConfigIniPath(CString path);
