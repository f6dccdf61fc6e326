#include "platform/posix/descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

Descriptor::Descriptor(const std::string& kernelPath, int flags, mode_t mode)
    : m_number(open(kernelPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode)) {}

Descriptor::~Descriptor() {
  // Closing alone would leave the lock with a child that the host forked meanwhile.
  if (m_locked) flock(m_number, LOCK_UN);
  if (IsOpen()) close(m_number);
}

struct stat Descriptor::Status() const {
  struct stat status = {};
  if (IsOpen()) fstat(m_number, &status);
  return status;
}

bool Descriptor::IsAt(const std::string& kernelPath) const {
  const struct stat ours = Status();
  struct stat named;
  return stat(kernelPath.c_str(), &named) == 0 && named.st_dev == ours.st_dev &&
         named.st_ino == ours.st_ino;
}

bool Descriptor::TryLock(int kind) {
  m_locked = flock(m_number, kind | LOCK_NB) == 0;
  // A file system without locks must not keep its files from being used.
  return m_locked || errno != EWOULDBLOCK;
}

ssize_t Descriptor::Read(char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(m_number, buffer + done, size - done));
    if (count < 0) return -1;
    if (count == 0) break;
    done += count;
  }
  return done;
}

bool Descriptor::Write(std::string_view data) {
  while (!data.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(m_number, data.data(), data.size()));
    if (count <= 0) return false;
    data.remove_prefix(count);
  }
  return true;
}
