// The Win32 calls that the library makes, for the Linux build. This is no emulator: a parameter
// without a name is ignored, and a flag that is not listed is not supported.
//
// Texts are in code page 936. Paths take "\" or "/" and reach the kernel as UTF-8.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <ctime>

#define WINAPI

using BOOL = int;
using BOOLEAN = unsigned char;
using BYTE = unsigned char;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using LONG = int32_t;
using ULONG = uint32_t;
using WCHAR = char16_t;
using HANDLE = void*;
using HGLOBAL = void*;
using HMODULE = struct link_map*;
using HINSTANCE = HMODULE;
using HWND = struct OpaqueWindow*;
using HDC = struct OpaqueDeviceContext*;
using LPTHREAD_START_ROUTINE = DWORD (*)(void*);

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
constexpr DWORD MAX_PATH = 260;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))

extern "C" {

// Errors (handle.cpp). Only the calls whose callers ask for the last error set it.

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_BUFFER_OVERFLOW = 111;
constexpr DWORD ERROR_NO_DATA = 232;

DWORD GetLastError();
void SetLastError(DWORD error);
BOOL CloseHandle(HANDLE handle);

// Locks and events (sync.cpp). Events are reset by hand and begin unset.

using CRITICAL_SECTION = pthread_mutex_t;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
HANDLE CreateEventA(void*, BOOL, BOOL, const char*);
BOOL SetEvent(HANDLE event);
DWORD WaitForSingleObject(HANDLE event, DWORD milliseconds);

// Clocks (clock.cpp).

struct FILETIME {
  DWORD dwLowDateTime, dwHighDateTime;
};
struct SYSTEMTIME {
  WORD wYear, wMonth, wDay, wHour, wMinute, wSecond;
};
using __time64_t = int64_t;

void Sleep(DWORD milliseconds);
DWORD GetTickCount();
void GetSystemTimeAsFileTime(FILETIME* now);
void GetLocalTime(SYSTEMTIME* now);
__time64_t _time64(__time64_t*);
int _localtime64_s(std::tm* local, const __time64_t* time);

// Text (text.cpp).

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;

BOOL IsDBCSLeadByte(BYTE byte);
int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, WCHAR* out, int room);
int WideCharToMultiByte(UINT codePage, DWORD, const WCHAR* text, int length, char* out, int room,
                        const char*, BOOL*);

// Files (file.cpp). Sharing is all or nothing, and binds those who take advisory locks.

union LARGE_INTEGER {
  int64_t QuadPart;
};
struct BY_HANDLE_FILE_INFORMATION {
  DWORD dwVolumeSerialNumber, nFileIndexHigh, nFileIndexLow;
};
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x02000000;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_END = 2;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 1;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 2;

HANDLE CreateFileA(const char* path, DWORD access, DWORD share, void*, DWORD disposition,
                   DWORD flags, HANDLE);
BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* done, void*);
BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* done, void*);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER*, DWORD origin);
BOOL SetEndOfFile(HANDLE file);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);
DWORD GetFileAttributesA(const char* path);
BOOL CopyFileA(const char* source, const char* target, BOOL failIfExists);
BOOL MoveFileExA(const char* source, const char* target, DWORD flags);
BOOL DeleteFileA(const char* path);
BOOL CreateDirectoryA(const char* path, void*);

// File search (file_search.cpp).

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  char cFileName[MAX_PATH];
};

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* entry);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* entry);
BOOL FindClose(HANDLE search);

// INI files (profile.cpp). A write needs an existing file.

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* fallback,
                               char* out, DWORD room, const char* path);
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* path);

// The process and its modules (module.cpp).

DWORD GetCurrentProcessId();
DWORD GetModuleFileNameA(HMODULE module, char* out, DWORD room);

// Network adapters (adapters.cpp).

struct IP_ADAPTER_INFO {
  IP_ADAPTER_INFO* Next;
  UINT AddressLength;
  BYTE Address[8];
};

ULONG GetAdaptersInfo(IP_ADAPTER_INFO* list, ULONG* size);

// Timers (timer.cpp). Deleting one always waits for its callback.

using WAITORTIMERCALLBACK = void (*)(void*, BOOLEAN);
constexpr ULONG WT_EXECUTEDEFAULT = 0;

BOOL CreateTimerQueueTimer(HANDLE* timer, HANDLE, WAITORTIMERCALLBACK callback, void* parameter,
                           DWORD dueTime, DWORD period, ULONG);
BOOL DeleteTimerQueueTimer(HANDLE, HANDLE timer, HANDLE);

// The clipboard (clipboard.cpp): one text, private to this library.

constexpr UINT GMEM_MOVEABLE = 2;
constexpr UINT CF_TEXT = 1;

HGLOBAL GlobalAlloc(UINT, size_t size);
HGLOBAL GlobalFree(HGLOBAL memory);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL);
BOOL OpenClipboard(HWND);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT, HANDLE memory);
HANDLE GetClipboardData(UINT);

// The desktop (desktop.cpp). Messages go to standard error; there is no version and no font.

struct SIZE {
  LONG cx, cy;
};
struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize, dwMajorVersion, dwMinorVersion, dwPlatformId;
  char szCSDVersion[128];
};
struct OSVERSIONINFOEXA : OSVERSIONINFOA {
  BYTE wProductType;
};
constexpr UINT MB_OK = 0;
constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
constexpr BYTE VER_NT_WORKSTATION = 1;

int MessageBoxA(HWND, const char* text, const char*, UINT);
void OutputDebugStringA(const char* text);
BOOL GetVersionExA(OSVERSIONINFOA*);
BOOL GetTextExtentPoint32A(HDC, const char*, int, SIZE*);

}  // extern "C"
