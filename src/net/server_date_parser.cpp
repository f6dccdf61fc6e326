#include "net/server_date_parser.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "common/split.h"
#include "common/strings.h"

namespace {

constexpr char kOpeningTag[] = "<ServerTime>";
constexpr char kClosingTag[] = "</ServerTime>";
constexpr std::chrono::sys_days kDayZero = std::chrono::year(2011) / 1 / 1;

}  // namespace

std::optional<int> ParseServerDate(const CString& answer) {
  const int opening = answer.Find(kOpeningTag);
  const int closing = answer.Find(kClosingTag);
  if (opening < 0 || closing <= opening) return std::nullopt;
  const int start = opening + static_cast<int>(std::strlen(kOpeningTag));

  const CString content = answer.Mid(start, closing - start);
  const CString date = content.Left(static_cast<int>(std::strcspn(content, " ")));
  // A piece costs far more memory than its separator. The third dash may close the date.
  if (std::ranges::count(std::string_view(date), '-') > 3) return std::nullopt;
  CStringArray numbers;
  SplitString(date, numbers, "-");
  if (numbers.GetSize() != 3) return std::nullopt;
  const int year = ParseInt(numbers[0]), month = ParseInt(numbers[1]), day = ParseInt(numbers[2]);
  if (year < 1970 || year > 3000 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const std::chrono::sys_days firstOfMonth = std::chrono::year(year) / month / 1;
  return static_cast<int>((firstOfMonth - kDayZero).count()) + day - 1;
}
