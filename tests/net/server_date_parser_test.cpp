#include "net/server_date_parser.h"

#include "support/sandbox.h"

namespace {

TEST(ServerDate, CountsCalendarDaysSince2011) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"2020-08-13 10:20:30", 3512},
      {"2020-8-13T10:20:30", 3512},
      {"2011-01-01", 0},
      {"2010-12-31", -1},
      {"2021-02-31", 3714},
      {"1970-01-01", -14975},
      {"3000-12-31", 361589},
      {"1969-12-31", {}},
      {"3001-01-01", {}},
      {"4294969316-01-01", {}},
      {"2020-13-01", {}},
      {"2020-00-01", {}},
      {"2020-01-00", {}},
      {"2020-01-32", {}},
      {"2020/08/13", {}},
      {"2020--08-13", {}},
      {"2020-08-13-", 3512},
      {"2020-08-13--", {}},
      {"2020-08-13-1", {}},
      {"2020-08-", {}},
      {" 2020-08-13", {}},
      {"", {}},
  };
  for (const auto& [content, days] : cases) {
    EXPECT_EQ(ParseServerDate(CString("<a><ServerTime>") + content + "</ServerTime></a>"), days)
        << content;
  }
}

TEST(ServerDate, OnlyTheFirstPairOfTagsCounts) {
  for (const char* answer : {"<ServerTime>2020-08-13", "<servertime>2020-08-13</servertime>",
                             "</ServerTime><ServerTime>2020-08-13</ServerTime>"}) {
    EXPECT_EQ(ParseServerDate(answer), std::nullopt) << answer;
  }
}

}  // namespace
