// Looking up and changing values in the text of an INI file, by the rules of Windows: names ignore
// case, the first match counts, and blanks around names and values are dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Returns the value without one pair of quotes around it. It points into `text`.
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

// Returns the section's keys in order. They point into `text`.
std::vector<std::string_view> FindIniKeys(std::string_view text, std::string_view section);

// Returns the text with the value set, every other line kept, and CR LF after each line.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);
