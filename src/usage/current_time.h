// The clock of the run records.
#pragma once

#include <cstdint>

// Returns the milliseconds since 1970-01-01 00:00:00 UTC, whatever the time zone.
int64_t GetCurrentTimeMs();
