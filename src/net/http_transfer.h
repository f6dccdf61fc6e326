// HTTP transfers on byte strings, one libcurl handle each. They block the calling thread, and any
// number of threads may make them at once. Redirects are not followed.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "common/stop_signal.h"

// Initialises libcurl, once per process. Every transfer does this itself; call it ahead of one that
// will run on a thread that may meet an unload.
void PrepareHttp();

// What ends a transfer before the server or the time-out does.
struct TransferLimits {
  // Setting it fails the transfer within about a second. Only one transfer at a time may have one.
  const CStopSignal* stop = nullptr;
  // The transfer counts as completed once the response has this size.
  size_t responseSize = SIZE_MAX;
};

// Append the answer's body to `response`, whatever its status, and return libcurl's result. A body
// is sent up to its first zero byte. `timeout` counts seconds.
CURLcode HttpGet(const std::string& url, std::string* response, int timeout,
                 TransferLimits limits = {});
CURLcode HttpPost(const std::string& url, std::string body, std::string* response, int timeout,
                  TransferLimits limits = {});
CURLcode HttpPostJson(const std::string& url, std::string body, std::string* response, int timeout);

// Returns 0, or -1 when the transfer fails, the status is 400 or more, or the file cannot be
// written whole. What was received stays in the file.
int HttpDownloadFile(const char* url, const char* path);

// libcurl's write callbacks, for a std::string and for a FILE.
size_t WriteToStringCallback(char* data, size_t size, size_t count, void* text);
size_t WriteToFileCallback(char* data, size_t size, size_t count, void* file);
