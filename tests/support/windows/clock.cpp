// Puts a tick count that can jump into the loaded library's table of imports.
#include <windows.h>

#include <algorithm>
#include <atomic>

#include "support/process.h"

namespace {

std::atomic<DWORD> g_skippedMs = 0;

DWORD WINAPI JumpingTickCount() { return GetTickCount() + g_skippedMs; }

}  // namespace

void SkipTime(void* library, std::chrono::milliseconds time) {
  g_skippedMs += time.count();
  char* const base = static_cast<char*>(library);
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY table =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
  auto* const imports = reinterpret_cast<void**>(base + table.VirtualAddress);
  DWORD before;
  VirtualProtect(imports, table.Size, PAGE_READWRITE, &before);
  std::replace(imports, imports + table.Size / sizeof(void*),
               FindSymbol(GetModuleHandleA("kernel32.dll"), "GetTickCount"),
               reinterpret_cast<void*>(JumpingTickCount));
}
