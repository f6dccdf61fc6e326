#include "support/process.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>

namespace {

int CountEntries(const char* folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

}  // namespace

const bool kOnWindows = false;
const char kLibraryName[] = "libVeltrank.so";

void* OpenLibrary(const std::filesystem::path& path) { return dlopen(path.c_str(), RTLD_LAZY); }

void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }

void CloseLibrary(void* library) { dlclose(library); }

bool IsLibraryLoaded() {
  const auto isOurs = [](dl_phdr_info* module, size_t, void*) -> int {
    return std::string_view(module->dlpi_name).ends_with(kLibraryName);
  };
  return dl_iterate_phdr(isOurs, nullptr) != 0;
}

int CountThreads() { return CountEntries("/proc/self/task"); }

int CountHandles() { return CountEntries("/proc/self/fd"); }

// A sanitizer has a heap of its own, and its own check for leaks.
size_t HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

std::string RightsOf(const std::filesystem::path& file) {
  return std::to_string(static_cast<int>(std::filesystem::status(file).permissions()));
}

void KillProcess() { raise(SIGKILL); }

int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
