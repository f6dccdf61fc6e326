// The boundary that exceptions must not cross: exports, thread procedures and destructors.
#pragma once

// Returns the result of `work`, or `failure` when it throws.
template <typename Result, typename Work>
Result ResultOr(Result failure, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return failure;
  }
}

// Runs `work` as far as it gets.
template <typename Work>
void IgnoreExceptions(Work work) noexcept {
  try {
    work();
  } catch (...) {
  }
}
