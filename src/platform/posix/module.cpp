// A module handle is the loader's link map, as dlopen returns it.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "platform/owned.h"
#include "platform/posix/text.h"

namespace {

std::string Resolve(const char* path) {
  const Owned<char, std::free> resolved(realpath(path, nullptr));
  return resolved ? resolved.get() : "";
}

std::string KernelPathOf(HMODULE module) {
  if (!module || module->l_name[0] == '\0') return Resolve("/proc/self/exe");
  // The name may be relative to a folder that the host has since left. The origin is absolute.
  std::string origin(PATH_MAX + std::strlen(module->l_name), '\0');
  if (dlinfo(module, RTLD_DI_ORIGIN, origin.data()) != 0) return "";
  const std::string folder = Resolve(origin.c_str());
  if (folder.empty()) return "";
  return (folder == "/" ? "/" : folder + "/") + basename(module->l_name);
}

}  // namespace

DWORD GetCurrentProcessId() { return getpid(); }

DWORD GetModuleFileNameA(HMODULE module, char* out, DWORD room) {
  const std::string path = FromKernelPath(KernelPathOf(module));
  out[path.copy(out, room - 1)] = '\0';
  return path.size() < room ? path.size() : room;
}
