// The few POSIX thread calls that the static C++ run-time makes, for the DLL alone. MinGW's own
// library leaks handles and a thread-local slot at every load; these versions own no handle.
#pragma once

// Releases what the run-time keeps for the calling thread. Call it when a thread ends.
void ReleaseRuntimeThreadData();
