// The Win32 calls and types: the system's own on Windows, our subset over POSIX elsewhere.
#pragma once

#ifdef _WIN32
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <time.h>
// clang-format on
#else
#include "platform/posix/win32.h"
#endif
