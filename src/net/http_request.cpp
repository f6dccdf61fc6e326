#include "net/http_request.h"

#include "common/log.h"
#include "net/http_transfer.h"

namespace {

constexpr int kTimeoutSeconds = 3000;
constexpr size_t kAnswerLimit = 1 << 20;

bool Conclude(CURLcode result, const std::string& answer, CString& response) {
  if (result != CURLE_OK) {
    WriteLog("SendHttpRequest Error:", result);
    return false;
  }
  response = answer.c_str();
  return true;
}

CString ParameterText(const CStringArray& names, const CStringArray& values) {
  CString text;
  for (int i = 0; i < names.GetSize(); ++i) {
    if (i > 0) text += '&';
    text += names[i] + "=" + values[i];
  }
  return text;
}

bool Post(const CString& url, const std::string& body, CString& response, TransferLimits limits) {
  std::string answer;
  const CURLcode result = HttpPost(url.GetString(), body, &answer, kTimeoutSeconds, limits);
  return Conclude(result, answer, response);
}

bool Get(const CString& url, const CString& query, CString& response, TransferLimits limits) {
  std::string answer;
  const CURLcode result =
      HttpGet((url + "?" + query).GetString(), &answer, kTimeoutSeconds, limits);
  return Conclude(result, answer, response);
}

}  // namespace

bool SendHttpRequest(const CString& url, const std::string& body, CString& response,
                     const CStopSignal* stop) {
  return Post(url, body, response, {stop, kAnswerLimit});
}

int HttpGetQuery(const CString& url, const CString& query, CString& response,
                 const CStopSignal* stop) {
  return Get(url, query, response, {stop, kAnswerLimit});
}

int HttpPostWithParams(const CString& url, const CStringArray& names, const CStringArray& values,
                       CString& response) {
  return Post(url, ParameterText(names, values).GetString(), response, {});
}

int HttpGetWithParams(const CString& url, const CStringArray& names, const CStringArray& values,
                      CString& response) {
  return Get(url, ParameterText(names, values), response, {});
}
