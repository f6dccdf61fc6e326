#include "platform/native_file.h"

OwnedStream OpenStream(const char* path, const char* mode) {
  return OwnedStream(std::fopen(path, mode));
}

OwnedStream CreatePrivateStream(const char* path) { return OpenStream(path, "wb"); }
