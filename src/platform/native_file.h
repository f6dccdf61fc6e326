// The library's paths for the C run-time and for other libraries.
#pragma once

#include "platform/owned.h"

// As fopen. The result is empty when the file cannot be opened.
OwnedStream OpenStream(const char* path, const char* mode);

// Closes a stream that was written to, and returns whether everything reached the file. A full disk
// may show only now, and not every fclose reports it.
inline bool FinishStream(OwnedStream stream) {
  return std::fflush(stream.get()) == 0 && !std::ferror(stream.get()) &&
         std::fclose(stream.release()) == 0;
}

// Opens a file for a secret, created or emptied, for writing. On Linux only its owner may read it;
// on Windows it gets the rights that its folder passes on.
OwnedStream CreatePrivateStream(const char* path);
