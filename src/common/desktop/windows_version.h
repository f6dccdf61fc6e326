// The version of Windows, as the system reports it to the host. Any thread may ask.
#pragma once

#include "platform/mfc/string.h"

// Returns 1 when the major version is below 6 or cannot be read, else 0.
int IsBeforeVista();

// Sets `name` when the version has one, and returns 1. Returns 0 when it cannot be read.
int GetWindowsVersionName(CString& name);
