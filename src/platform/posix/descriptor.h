// An open file of the kernel, shared by the file and INI calls.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/posix/handle.h"

class Descriptor : public HandleObject {
 public:
  // The file is not inherited by programs that the host starts, and a FIFO never blocks the open.
  Descriptor(const std::string& kernelPath, int flags, mode_t mode = 0666);
  ~Descriptor() override;

  bool IsOpen() const { return m_number >= 0; }
  int Number() const { return m_number; }

  // All zero when the file is not open.
  struct stat Status() const;

  // Whether the path leads to this very file.
  bool IsAt(const std::string& kernelPath) const;

  // Takes the advisory lock (LOCK_SH or LOCK_EX) until the file is closed. Returns false, without
  // waiting, when another holder is in the way.
  bool TryLock(int kind);

  // Fills the buffer unless the file ends first. Returns the count, or -1 on an error.
  ssize_t Read(char* buffer, size_t size);

  // Returns false unless every byte was written.
  bool Write(std::string_view data);

 private:
  const int m_number;
  bool m_locked = false;
};
