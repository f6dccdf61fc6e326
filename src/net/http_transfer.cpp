#include "net/http_transfer.h"

#include <algorithm>

#include "common/no_throw.h"
#include "platform/native_file.h"
#include "platform/network.h"

namespace {

using EasyHandle = Owned<CURL, curl_easy_cleanup>;

constexpr long kFirstErrorStatus = 400;

// The result is empty when no handle can be made.
EasyHandle NewTransfer(const char* url) {
  PrepareHttp();
  EasyHandle handle(curl_easy_init());
  if (!handle) return nullptr;
  curl_easy_setopt(handle.get(), CURLOPT_URL, url);
  // The process's signals are the host's.
  curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
  return handle;
}

int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const CStopSignal*>(stop)->IsSet();
}

CURLcode PerformUntilStopped(CURL* handle, const CStopSignal& stop) {
  if (stop.IsSet()) return CURLE_ABORTED_BY_CALLBACK;
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop);
  // Do not wait for a name lookup that is still under way.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  const CStoppableNameLookup lookup(stop.Event());
  return curl_easy_perform(handle);
}

struct LimitedResponse {
  // Taking less than it is offered makes libcurl end the transfer with its write error.
  static size_t Write(char* data, size_t size, size_t count, void* self) {
    const auto& [text, limit] = *static_cast<LimitedResponse*>(self);
    const size_t taken =
        WriteToStringCallback(data, 1, std::min(size * count, limit - text->size()), text);
    return text->size() < limit ? taken : 0;
  }

  std::string* text;
  size_t limit;
};

// A GET, or a POST when there is a body.
CURLcode Transfer(const std::string& url, const char* body, const curl_slist* headers,
                  std::string* response, int timeout, TransferLimits limits) {
  const EasyHandle owner = NewTransfer(url.c_str());
  CURL* const handle = owner.get();
  if (!handle) return CURLE_FAILED_INIT;
  if (body) {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body);
  }
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeout));
  LimitedResponse limited = {response, limits.responseSize};
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, LimitedResponse::Write);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &limited);
  const CURLcode result =
      limits.stop ? PerformUntilStopped(handle, *limits.stop) : curl_easy_perform(handle);
  return response->size() == limits.responseSize ? CURLE_OK : result;
}

int Download(const char* url, const char* path) {
  const EasyHandle handle = NewTransfer(url);
  OwnedStream file = handle ? OpenStream(path, "wb") : nullptr;
  if (!file || curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, WriteToFileCallback) ||
      curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, file.get())) {
    return -1;
  }
  const CURLcode result = curl_easy_perform(handle.get());
  const bool written = FinishStream(std::move(file));
  if (result != CURLE_OK) {
    std::fprintf(stderr, "curl_easy_perform() failed: %s\n", curl_easy_strerror(result));
    return -1;
  }
  long status = 0;
  curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
  return written && status < kFirstErrorStatus ? 0 : -1;
}

}  // namespace

void PrepareHttp() {
  [[maybe_unused]] static const CURLcode once = [] {
    const CURLcode result = curl_global_init(CURL_GLOBAL_ALL);
    WarmUpNetwork();
    return result;
  }();
}

CURLcode HttpGet(const std::string& url, std::string* response, int timeout,
                 TransferLimits limits) {
  return Transfer(url, nullptr, nullptr, response, timeout, limits);
}

CURLcode HttpPost(const std::string& url, std::string body, std::string* response, int timeout,
                  TransferLimits limits) {
  return Transfer(url, body.c_str(), nullptr, response, timeout, limits);
}

CURLcode HttpPostJson(const std::string& url, std::string body, std::string* response,
                      int timeout) {
  const Owned<curl_slist, curl_slist_free_all> headers(
      curl_slist_append(nullptr, "content-type:application/json"));
  if (!headers) return CURLE_OUT_OF_MEMORY;
  return Transfer(url, body.c_str(), headers.get(), response, timeout, {});
}

int HttpDownloadFile(const char* url, const char* path) {
  // libcurl counts its initialisations. One that failed is not counted, so nothing undoes it.
  PrepareHttp();
  if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK) {
    std::fputs("init libcurl failed.", stdout);
    return -1;
  }
  const int result = ResultOr(-1, [&] { return Download(url, path); });
  curl_global_cleanup();
  return result;
}

// An exception must not unwind through libcurl. Taking nothing makes it end the transfer.
size_t WriteToStringCallback(char* data, size_t size, size_t count, void* text) {
  return ResultOr<size_t>(0, [&] {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
  });
}

size_t WriteToFileCallback(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}
