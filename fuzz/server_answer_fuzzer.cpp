/*
 * Requires a parsed date to lie in the years 1970 to 3000, counted in days from 2011-01-01.
 */
#include "fuzzer.h"
#include "net/server_date_parser.h"

void Fuzz(const std::string& input) {
  constexpr int kFirstDayOf1970 = -14975, kLastDayOf3000 = 361589;
  const int days = ParseServerDate(input.c_str()).value_or(0);
  Require(days >= kFirstDayOf1970 && days <= kLastDayOf3000);
}
