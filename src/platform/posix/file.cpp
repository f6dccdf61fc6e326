#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/owned.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/text.h"

namespace {

constexpr size_t kCopyBufferSize = 65536;

int OpenFlags(DWORD access, DWORD disposition) {
  int flags = O_RDONLY;
  if (access & GENERIC_WRITE) flags = access & GENERIC_READ ? O_RDWR : O_WRONLY;
  if (disposition != OPEN_EXISTING) flags |= O_CREAT;
  if (disposition == CREATE_NEW) flags |= O_EXCL;
  return flags;
}

bool CopyContent(Descriptor& from, Descriptor& to) {
  std::vector<char> buffer(kCopyBufferSize);
  for (;;) {
    const ssize_t count = from.Read(buffer.data(), buffer.size());
    if (count <= 0) return count == 0;
    if (!to.Write({buffer.data(), static_cast<size_t>(count)})) return false;
  }
}

}  // namespace

HANDLE CreateFileA(const char* path, DWORD access, DWORD share, void*, DWORD disposition,
                   DWORD flags, HANDLE) {
  const std::string kernelPath = ToKernelPath(path);
  auto file = std::make_unique<Descriptor>(kernelPath, OpenFlags(access, disposition));
  if (!file->IsOpen()) return INVALID_HANDLE_VALUE;
  // The kernel lets a folder or a FIFO be opened for reading, which is of no use to a reader.
  const bool onlyReads = !(access & GENERIC_WRITE) && !(flags & FILE_FLAG_BACKUP_SEMANTICS);
  if (onlyReads && !S_ISREG(file->Status().st_mode)) return INVALID_HANDLE_VALUE;
  const bool shares = share & (access & GENERIC_WRITE ? FILE_SHARE_WRITE : FILE_SHARE_READ);
  if (access != 0 && !file->TryLock(shares ? LOCK_SH : LOCK_EX)) return INVALID_HANDLE_VALUE;
  // The lock's last holder may have replaced the file since our open. Whoever reads in order to
  // write back would undo that.
  if (access == (GENERIC_READ | GENERIC_WRITE) && !file->IsAt(kernelPath)) {
    return INVALID_HANDLE_VALUE;
  }
  // Only now, with the lock held, may the old content go.
  if (disposition == CREATE_ALWAYS && ftruncate(file->Number(), 0) != 0) {
    return INVALID_HANDLE_VALUE;
  }
  return file.release()->AsHandle();
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* done, void*) {
  const ssize_t count = ObjectOf<Descriptor>(file).Read(static_cast<char*>(buffer), size);
  *done = count < 0 ? 0 : count;
  return count >= 0;
}

BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* done, void*) {
  const bool written = ObjectOf<Descriptor>(file).Write({static_cast<const char*>(data), size});
  *done = written ? size : 0;
  return written;
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER*, DWORD origin) {
  static_assert(FILE_BEGIN == SEEK_SET && FILE_END == SEEK_END);
  return lseek(ObjectOf<Descriptor>(file).Number(), distance.QuadPart, origin) >= 0;
}

BOOL SetEndOfFile(HANDLE file) {
  const int number = ObjectOf<Descriptor>(file).Number();
  return ftruncate(number, lseek(number, 0, SEEK_CUR)) == 0;
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
  const struct stat status = ObjectOf<Descriptor>(file).Status();
  size->QuadPart = status.st_size;
  return status.st_mode != 0;
}

BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
  const struct stat status = ObjectOf<Descriptor>(file).Status();
  *information = {static_cast<DWORD>(status.st_dev), static_cast<DWORD>(status.st_ino >> 32),
                  static_cast<DWORD>(status.st_ino)};
  return status.st_mode != 0;
}

DWORD GetFileAttributesA(const char* path) {
  struct stat status;
  if (stat(ToKernelPath(path).c_str(), &status) != 0) return INVALID_FILE_ATTRIBUTES;
  return S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL CopyFileA(const char* source, const char* target, BOOL failIfExists) {
  const OwnedHandle from = OwnFileHandle(
      CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  // A copy onto itself, under whatever name, would empty the file.
  if (!from || ObjectOf<Descriptor>(from.get()).IsAt(ToKernelPath(target))) return FALSE;
  const OwnedHandle to = OwnFileHandle(CreateFileA(
      target, GENERIC_WRITE, 0, nullptr, failIfExists ? CREATE_NEW : CREATE_ALWAYS, 0, nullptr));
  if (!to) return FALSE;

  Descriptor& in = ObjectOf<Descriptor>(from.get());
  Descriptor& out = ObjectOf<Descriptor>(to.get());
  const struct stat status = in.Status();
  fchmod(out.Number(), status.st_mode & ACCESSPERMS);
  if (!CopyContent(in, out)) {
    DeleteFileA(target);
    return FALSE;
  }
  const timespec times[] = {status.st_atim, status.st_mtim};
  futimens(out.Number(), times);
  return TRUE;
}

BOOL MoveFileExA(const char* source, const char* target, DWORD flags) {
  const std::string from = ToKernelPath(source);
  const std::string to = ToKernelPath(target);
  // As on Windows, giving a file the name that it has is no failure.
  if ((flags & MOVEFILE_REPLACE_EXISTING) || from == to) {
    return rename(from.c_str(), to.c_str()) == 0;
  }
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TRUE;
  if (errno == EXDEV && (flags & MOVEFILE_COPY_ALLOWED)) {
    return CopyFileA(source, target, TRUE) && DeleteFileA(source);
  }
  // Some file systems lack the flag. A link never replaces either.
  return errno == EINVAL && link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

BOOL DeleteFileA(const char* path) { return unlink(ToKernelPath(path).c_str()) == 0; }

BOOL CreateDirectoryA(const char* path, void*) {
  return mkdir(ToKernelPath(path).c_str(), ACCESSPERMS) == 0;
}
