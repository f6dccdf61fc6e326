// Comparing numbers that carry rounding errors.
#pragma once

#include <cmath>

// Returns 0 when the numbers differ by `tolerance` or less, else -1 when a < b, else 1.
inline int CompareDouble(double a, double b, double tolerance) {
  const double difference = a - b;
  if (tolerance >= std::fabs(difference)) return 0;
  return difference < 0 ? -1 : 1;
}
