// What keeps a transfer on the recorder's thread from holding up an unload.
#pragma once

#include "platform/win32.h"

// Has the system load what its first network calls load. Call it after libcurl's initialisation.
void WarmUpNetwork();

// While it lives, setting the event ends this thread's wait for a name that libcurl looks up. There
// is one at a time.
class CStoppableNameLookup {
 public:
  explicit CStoppableNameLookup(HANDLE stopEvent);
  CStoppableNameLookup(const CStoppableNameLookup&) = delete;
  ~CStoppableNameLookup();
};
