// A new file that is to take the place of another, and so needs that one's owner and rights.
#pragma once

#include "platform/owned.h"

struct SuccessorFile {
  // Open for writing, and can be renamed or deleted meanwhile. Empty when no file was created.
  OwnedHandle handle;
  // False when the other file is missing or a link, or has an owner that we may not give a file.
  bool isAlike = false;
};

// Creates the file at `path`, which must be free, as much like `predecessor` as we may.
SuccessorFile CreateSuccessorFile(const char* path, const char* predecessor);
