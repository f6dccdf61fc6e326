// Nothing to do here. The system's libcurl looks names up on a thread of its own, which a stopped
// transfer leaves behind, and module_runtime.cpp keeps that thread's code loaded.
#include "platform/network.h"

void WarmUpNetwork() {}

CStoppableNameLookup::CStoppableNameLookup(HANDLE) {}

CStoppableNameLookup::~CStoppableNameLookup() = default;
