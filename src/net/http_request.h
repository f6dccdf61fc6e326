// HTTP requests on texts, with a time-out of 3000 seconds. Any thread may make them.
//
// A request succeeds when its transfer completes, whatever the status; `response` then holds the
// answer up to its first zero byte. A failure leaves `response` alone and is logged with libcurl's
// code. Nothing is URL-encoded here. For `stop`, see http_transfer.h.
#pragma once

#include <string>

#include "common/stop_signal.h"
#include "platform/mfc/array.h"

// A POST of the body. It completes with the first mebibyte of a longer answer, as does the next.
bool SendHttpRequest(const CString& url, const std::string& body, CString& response,
                     const CStopSignal* stop = nullptr);

// A GET of url + "?" + query. Returns 1 or 0.
int HttpGetQuery(const CString& url, const CString& query, CString& response,
                 const CStopSignal* stop = nullptr);

// The same with "name=value&name=value" as the body or query, and an answer of any length. With
// fewer values than names they throw CInvalidArgException and send nothing.
int HttpPostWithParams(const CString& url, const CStringArray& names, const CStringArray& values,
                       CString& response);
int HttpGetWithParams(const CString& url, const CStringArray& names, const CStringArray& values,
                      CString& response);
