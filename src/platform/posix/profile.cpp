// INI files on disk. As on Windows, a write rewrites the file in place.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/ini_text.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/text.h"

namespace {

std::optional<std::string> ReadWhole(Descriptor& file) {
  const struct stat status = file.Status();
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  std::string text(status.st_size, '\0');
  const ssize_t count = file.Read(text.data(), text.size());
  if (count < 0) return std::nullopt;
  text.resize(count);
  return text;
}

}  // namespace

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* fallback,
                               char* out, DWORD room, const char* path) {
  Descriptor file(ToKernelPath(path), O_RDONLY);
  const std::string text = ReadWhole(file).value_or("");
  const size_t length = FindIniValue(text, section, key).value_or(fallback).copy(out, room - 1);
  out[length] = '\0';
  return length;
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* path) {
  Descriptor file(ToKernelPath(path), O_RDWR);
  const auto text = file.TryLock(LOCK_EX) ? ReadWhole(file) : std::nullopt;
  return text && lseek(file.Number(), 0, SEEK_SET) == 0 &&
         file.Write(WithIniValue(*text, section, key, value)) && SetEndOfFile(file.AsHandle());
}
