// The export that asks a server for its date.
#include "common/code_page.h"
#include "common/config.h"
#include "common/ini.h"
#include "common/log.h"
#include "common/no_throw.h"
#include "common/settings.h"
#include "net/http_request.h"
#include "net/server_date_parser.h"
#include "veltrank.h"

namespace {

constexpr uint32_t kLogDateFailure = 1000;

CString DatePageUrl() {
  const CString configPath = GetConfigIniPath();
  if (configPath.IsEmpty()) return kServerDateUrl;
  CString server;
  if (!ReadIniString(kServiceSection, "UpdateNetUrl", server, configPath)) {
    WriteLog(ChineseText("读取ini配置文件失败！") + configPath, kLogDateFailure);
    // It may hold "error", a name that anyone on the network could answer to. Without a name the
    // request fails before anyone is asked.
    server.Empty();
  }
  return server + "/GetTVRockAlter.aspx";
}

int QueryServerDate(int* days) {
  CString answer;
  if (!HttpGetQuery(DatePageUrl(), "", answer)) {
    WriteLog(ChineseText("发送检测是否变动不成功!发送失败  "), kLogDateFailure);
    return VELTRANK_REQUEST_FAILED;
  }
  const std::optional<int> date = ParseServerDate(answer);
  if (!date) return VELTRANK_NO_DATE;
  *days = *date;
  return VELTRANK_OK;
}

}  // namespace

int GetServerTime(int* days) {
  if (!days) return VELTRANK_REQUEST_FAILED;
  return ResultOr<int>(VELTRANK_REQUEST_FAILED, [&] { return QueryServerDate(days); });
}
