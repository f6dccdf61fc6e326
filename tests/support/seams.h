// Replacing a Win32 call for the length of a scope, to bring about what a real system seldom does:
//
//   const Fake ticks(seam::GetTickCount, [] { return 0xFFFFFFFF; });
//
// The linker redirects the calls of the test program only. The built library has no such switch.
#pragma once

#include <functional>
#include <utility>

#include "platform/win32.h"

namespace seam {
#define SEAM(name, Result, parameters, arguments) extern std::function<Result parameters>* name;
#include "support/seams.inc"
#undef SEAM
}  // namespace seam

// No other thread may be making the call while a Fake is built or destroyed.
template <typename Signature>
class Fake {
 public:
  template <typename Replacement>
  Fake(std::function<Signature>*& seam, Replacement replacement)
      : m_replacement(replacement), m_seam(seam), m_before(std::exchange(seam, &m_replacement)) {}
  Fake(const Fake&) = delete;
  ~Fake() { m_seam = m_before; }

 private:
  std::function<Signature> m_replacement;
  std::function<Signature>*& m_seam;
  std::function<Signature>* const m_before;
};
