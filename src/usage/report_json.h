// Which runs are reported, and as what JSON. See docs/formats.md.
//
// The strings of these values are UTF-8. Escaping works on bytes, and in code page 936 it would
// take the second byte of some characters for a backslash.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "usage/run_file.h"

// Returns the array of those runs that lasted five minutes or more and have a valid key-use entry.
Json::Value SelectRuns(const std::vector<RunRecord>& runs);

// Returns the compact text in UTF-8, members sorted by name, with a closing line feed.
std::string JsonText(const Json::Value& document);
