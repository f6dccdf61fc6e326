// INI files on disk. A write replaces the file as a whole, so readers need no lock.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "platform/owned.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/ini_text.h"
#include "platform/posix/text.h"
#include "platform/profile_update.h"

namespace {

// How often, a millisecond apart, a writer asks for its turn before it fails.
constexpr int kLockAttempts = 100;

std::optional<std::string> ReadWhole(Descriptor& file) {
  const struct stat status = file.Status();
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  std::string text(status.st_size, '\0');
  const ssize_t count = file.Read(text.data(), text.size());
  if (count < 0) return std::nullopt;
  text.resize(count);
  return text;
}

// Returns the file, locked against other writers, or null.
std::unique_ptr<Descriptor> OpenForUpdate(const std::string& path) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    auto file = std::make_unique<Descriptor>(path, O_RDWR);
    if (!file->IsOpen()) break;
    // The writer before us may have replaced the file between our open and our lock.
    struct stat current;
    if (file->TryLock(LOCK_EX) && stat(path.c_str(), &current) == 0 &&
        current.st_ino == file->Status().st_ino) {
      return file;
    }
    Sleep(1);
  }
  return nullptr;
}

// The caller holds the writers' lock, so a draft that is already there is a killed writer's.
bool Replace(const std::string& path, std::string_view text, mode_t mode) {
  const std::string draftPath = path + ".draft";
  unlink(draftPath.c_str());
  Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, mode);
  if (!draft.IsOpen()) return false;
  fchmod(draft.Number(), mode);
  if (draft.Write(text) && rename(draftPath.c_str(), path.c_str()) == 0) return true;
  unlink(draftPath.c_str());
  return false;
}

// Copies what fits before `terminators` zero bytes, and returns its length.
DWORD Deliver(std::string_view text, DWORD terminators, char* out, DWORD room) {
  const size_t length = text.copy(out, room - terminators);
  std::fill_n(out + length, std::min<size_t>(terminators, room - length), '\0');
  return length;
}

}  // namespace

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* fallback,
                               char* out, DWORD room, const char* path) {
  Descriptor file(ToKernelPath(path), O_RDONLY);
  const std::string text = ReadWhole(file).value_or("");
  if (key) return Deliver(FindIniValue(text, section, key).value_or(fallback), 1, out, room);

  std::string list;
  for (const std::string_view name : FindIniKeys(text, section)) list.append(name) += '\0';
  return Deliver(list, 2, out, room);
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* path) {
  // When the path is a link, it is the link's target that gets replaced.
  const Owned<char, std::free> target(realpath(ToKernelPath(path).c_str(), nullptr));
  const auto file = target ? OpenForUpdate(target.get()) : nullptr;
  const auto text = file ? ReadWhole(*file) : std::nullopt;
  return text && Replace(target.get(), WithIniValue(*text, section, key, value),
                         file->Status().st_mode & ACCESSPERMS);
}

BOOL UpdateProfileString(const char* section, const char* key, const char* value,
                         const char* path) {
  return WritePrivateProfileStringA(section, key, value, path);
}
