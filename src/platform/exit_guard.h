// Keeping the process's exit from ending a thread in the middle of its work on a file.
#pragma once

#include <cstdint>

// Windows ends all other threads before it lets a DLL write its final record. One that was inside a
// file call can leave the file locked, or that record hanging. While a guard lives, an exit waits.
//
// Keep it to short work that loads no library and waits for no other thread. It is a best effort:
// when the guard cannot be had within moments, the work goes ahead without.
class CExitGuard {
 public:
  CExitGuard();
  CExitGuard(const CExitGuard&) = delete;
  ~CExitGuard();

 private:
  [[maybe_unused]] uintptr_t m_cookie = 0;
};
