#include "platform/native_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/text.h"

OwnedStream OpenStream(const char* path, const char* mode) {
  const std::string closedOnExec = std::string(mode) + "e";
  return OwnedStream(std::fopen(ToKernelPath(path).c_str(), closedOnExec.c_str()));
}

OwnedStream CreatePrivateStream(const char* path) {
  constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
  const int file =
      open(ToKernelPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  if (file < 0) return nullptr;
  // A file that was there already still has its old mode. A device is not ours to change.
  struct stat status;
  const bool isPrivate =
      fstat(file, &status) == 0 && (!S_ISREG(status.st_mode) || fchmod(file, kOwnerOnly) == 0);
  OwnedStream stream(isPrivate ? fdopen(file, "wb") : nullptr);
  if (!stream) close(file);
  return stream;
}
