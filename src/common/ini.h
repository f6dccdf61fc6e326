// Single values of INI files. A missing file is never created. Any thread may call these functions.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/string.h"
#include "platform/win32.h"

// Reads at most 999 bytes. Returns FALSE with `value` untouched when the file is missing, and FALSE
// with the value "error" when the key is missing or holds that very word.
BOOL ReadIniString(const CString& section, const CString& key, CString& value, const CString& path);

// Writes each CR and LF of the value as a blank, so that a value cannot forge keys or sections.
// Returns FALSE when the file is missing or cannot be written.
BOOL WriteIniString(const CString& section, const CString& key, const CString& value,
                    const CString& path);

// The content of an INI file, for work that takes several reads and writes as one. On the file
// itself, a read cannot tell a missing key from a file that someone holds at that moment.
struct IniText {
  std::string bytes;
};

// As above, by the same rules.
BOOL ReadIniString(const CString& section, const CString& key, CString& value, const IniText& text);
void WriteIniString(const CString& section, const CString& key, const CString& value,
                    IniText& text);

// Returns the names of the section's keys; none when the section is missing.
std::vector<CString> ReadIniKeys(const CString& section, const IniText& text);
