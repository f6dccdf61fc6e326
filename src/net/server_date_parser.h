// Reading the date out of the date server's answer.
#pragma once

#include <optional>

#include "platform/mfc/string.h"

// Returns the days from 2011-01-01 to the date that begins the answer's first "<ServerTime>"
// element, by the calendar alone. A day beyond its month's end rolls over into the next month.
// Returns nothing when there is no such date in the years 1970 to 3000.
std::optional<int> ParseServerDate(const CString& answer);
