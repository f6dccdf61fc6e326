// What tests and the test host ask of their own process, on either system.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>

extern const bool kOnWindows;
extern const char kLibraryName[];

void* OpenLibrary(const std::filesystem::path& path);
void* FindSymbol(void* library, const char* name);
void CloseLibrary(void* library);
// Whether any copy of the library is mapped.
bool IsLibraryLoaded();

int CountThreads();
int CountHandles();
size_t HeapBytesInUse();

// The file's mode, or on Windows its access list, which Wine derives from the mode.
std::string RightsOf(const std::filesystem::path& file);

// Ends the process as a crash would, with no unload. The shell sees kKilledStatus.
void KillProcess();
inline constexpr int kKilledStatus = 137;

// Runs a command of the machine's own shell, also from under Wine. Returns its exit status.
int RunShell(const std::string& command);

// Test host only: makes the loaded library's tick count jump ahead. Call it once before the
// recorder starts, which on Windows may keep the address of the call.
void SkipTime(void* library, std::chrono::milliseconds time);

// Returns true as soon as `condition` holds, or false after a time that only a fault can take.
template <typename Condition>
bool Eventually(Condition condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}
