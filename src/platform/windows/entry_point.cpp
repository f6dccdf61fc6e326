// The DLL's entry point. Loading and unloading proper are the work of the globals in frame/.
#include "platform/win32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) { return TRUE; }
