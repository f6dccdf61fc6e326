// The log file, "error.log" beside the library. It is only ever appended to.
#pragma once

#include <cstdint>

#include "platform/mfc/string.h"

// The folder of the log when not empty, and the name of its file.
extern CString g_strLogFolder;
extern CString g_strLogFileName;

// Must not run while another thread may log.
void SetLogFolder(CString folder);
void SetLogFileName(const CString& name);

// Returns the log's folder with a closing backslash, or the empty text when it is unknown.
CString GetLogFolder();

// Appends the line "2020.8.13 9:5:7...message,number " and returns 1, or returns 0 when the line is
// lost. Any thread may log: the file is opened exclusively, so lines never mix, but one that meets
// another writer is lost.
int WriteLog(CString message, uint32_t number);
