#include "support/process.h"

// clang-format off
#include <windows.h>
#include <tlhelp32.h>
// clang-format on

const bool kOnWindows = true;
const char kLibraryName[] = "Veltrank.dll";

void* OpenLibrary(const std::filesystem::path& path) {
  return LoadLibraryW(std::filesystem::absolute(path).make_preferred().c_str());
}

void* FindSymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

bool IsLibraryLoaded() { return GetModuleHandleA(kLibraryName) != nullptr; }

int CountThreads() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 thread = {};
  thread.dwSize = sizeof thread;
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread)) {
    count += thread.th32OwnerProcessID == GetCurrentProcessId();
  }
  CloseHandle(snapshot);
  return count;
}

// Wine's GetProcessHandleCount is a stub. Handles are small multiples of four.
int CountHandles() {
  int count = 0;
  for (uintptr_t value = 4; value <= 4 * 4096; value += 4) {
    DWORD flags;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
  }
  return count;
}

size_t HeapBytesInUse() {
  HANDLE heaps[64];
  size_t bytes = 0;
  for (DWORD i = 0, count = GetProcessHeaps(std::size(heaps), heaps); i < count; ++i) {
    HeapLock(heaps[i]);
    for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heaps[i], &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return bytes;
}

std::string RightsOf(const std::filesystem::path& file) {
  std::string rights(1024, '\0');
  DWORD size = 0;
  GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, rights.data(), rights.size(), &size);
  return rights.substr(0, size);
}

void KillProcess() { TerminateProcess(GetCurrentProcess(), kKilledStatus); }

int RunShell(const std::string& command) {
  const auto spawn = reinterpret_cast<int (*)(const char* const*, int)>(
      FindSymbol(GetModuleHandleA("ntdll.dll"), "__wine_unix_spawnvp"));
  const char* const arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  return spawn(arguments, /*wait=*/TRUE);
}
