#include "platform/successor_file.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/posix/descriptor.h"
#include "platform/posix/text.h"

namespace {

bool CopyAccessList(const std::string& from, int to) {
  constexpr char kName[] = "system.posix_acl_access";
  std::string list(XATTR_SIZE_MAX, '\0');
  const ssize_t size = lgetxattr(from.c_str(), kName, list.data(), list.size());
  if (size >= 0) return fsetxattr(to, kName, list.data(), size, 0) == 0;
  // The new file may have inherited one from its folder.
  fremovexattr(to, kName);
  return true;
}

}  // namespace

SuccessorFile CreateSuccessorFile(const char* path, const char* predecessor) {
  const std::string model = ToKernelPath(predecessor);
  struct stat status;
  const bool hasModel = lstat(model.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  auto file = std::make_unique<Descriptor>(ToKernelPath(path), O_WRONLY | O_CREAT | O_EXCL,
                                           hasModel ? S_IRUSR | S_IWUSR : DEFFILEMODE);
  if (!file->IsOpen()) return {};
  bool isAlike = hasModel;
  if (hasModel) {
    isAlike &= fchown(file->Number(), status.st_uid, status.st_gid) == 0;
    isAlike &= CopyAccessList(model, file->Number());
    isAlike &= fchmod(file->Number(), status.st_mode & ACCESSPERMS) == 0;
  }
  return {OwnedHandle(file.release()->AsHandle()), isAlike};
}
