// The members of CNetCheckInfoCtrl that report archived runs. See docs/formats.md.
#include "common/bytes.h"
#include "common/code_page.h"
#include "common/config.h"
#include "common/hex.h"
#include "common/ini.h"
#include "common/lock.h"
#include "common/log.h"
#include "common/settings.h"
#include "crypto/aes_ecb.h"
#include "crypto/base64.h"
#include "crypto/md5.h"
#include "crypto/url_encoding.h"
#include "net/http_request.h"
#include "usage/net_check_info_ctrl.h"
#include "usage/report_json.h"

namespace {

constexpr uint32_t kLogTrace = 99;
constexpr uint32_t kLogReportText = 1111;

constexpr size_t kArchiveLimit = 200;

// For a signed request's path and query. Ordinary web servers refuse a request line over 8 KB.
constexpr int kLongestTarget = 8000;

constexpr int kAesKeySize = 16;

// The fixed values of "itype", "etype" and "dtype".
constexpr int kInterfaceType = 106;
constexpr int kEncryptionType = 1;
constexpr int kDataType = 2;

CString ServiceValue(const char* key, const char* fallback) {
  CString value;
  return ReadIniString(kServiceSection, key, value, GetConfigIniPath()) ? value : CString(fallback);
}

// Not the C run-time's local time: on Windows it misreads a TZ such as "Asia/Shanghai".
CString LocalTimeText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  CString text;
  text.Format("%04d%02d%02d%02d%02d%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
              now.wSecond);
  return text;
}

bool IsUsable(const CString& password) { return password.GetLength() == 2 * kAesKeySize; }

// The source holds the password, and is never logged.
CString Sign(const CString& time, const char* data, const CString& password) {
  CString source;
  source.Format("%d%s%s%s", kInterfaceType, time.GetString(), data, password.GetString());
  return std::unique_ptr<char[]>(Md5Buffer(AsBytes(source), source.GetLength())).get();
}

// The length of what the request line holds of the URL and the query.
int TargetLength(const CString& url, const CString& query) {
  const int schemeEnd = url.Find("://");
  const int path = url.Find("/", schemeEnd < 0 ? 0 : schemeEnd + 3);
  return (url.Mid(path) + "?" + query).GetLength();
}

}  // namespace

struct CNetCheckInfoCtrl::SignedRequest {
  std::string report;
  CString sign, query;
};

// Runs leave the archive all together, at the first of three moments:
//  - before anything is sent, when kArchiveLimit have gathered, or the file and the log would grow
//    without end on a machine that is never online or whose runs are never selected;
//  - when the backup post has completed, without waiting for a signed request that may never end;
//  - when all signed requests have completed.
bool CNetCheckInfoCtrl::SendRunRecords() {
  const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
  const std::optional<CRunFile> seen = CRunFile::Load(m_strRunIniPath);
  if (!seen) return true;
  const Json::Value records = SelectRuns(seen->ReadArchive(m_stop));
  if (m_stop.IsSet()) return true;
  const auto resetArchive = [&] {
    CRunFile::Update(m_strRunIniPath, [&](CRunFile& file) { file.ResetArchive(*seen); });
  };

  if (seen->ArchivedNumbers().size() >= kArchiveLimit) resetArchive();
  if (records.empty()) return true;
  const bool backedUp = SendToBakServer(records);
  if (backedUp) resetArchive();

  const CString baseUrl = ServiceValue("SoftRunUrl", kSoftRunUrl);
  m_strSoftRunPwd = ServiceValue("SoftRunPWD", kSoftRunPWD);
  const CString appKey = ServiceValue("SoftAppKey", kSoftAppKey);
  if (!IsUsable(m_strSoftRunPwd)) return false;
  const bool sent = SendToOpenApi(records, baseUrl, appKey);
  if (sent) resetArchive();
  return backedUp || sent;
}

bool CNetCheckInfoCtrl::SendToBakServer(const Json::Value& records) {
  Json::Value document;
  document["softUseInfo"] = records;
  const CString body = "paramData=" + ConvertText(JsonText(document).c_str(), CP_UTF8, CP_ACP);
  CString answer;
  const bool completed = SendHttpRequest(ServiceValue("KRVSoftRunUrl", kKRVSoftRunUrl),
                                         body.GetString(), answer, &m_stop);
  WriteLog("SendToBakServer " + answer, kLogTrace);
  return completed;
}

bool CNetCheckInfoCtrl::SendToOpenApi(const Json::Value& records, const CString& baseUrl,
                                      const CString& appKey) {
  const CString url = baseUrl + "/openapi.do";
  for (Json::ArrayIndex next = 0; next < records.size();) {
    // A request's length depends on its ciphertext, so the only way to know it is to make it.
    Json::Value runs;
    std::optional<SignedRequest> request;
    for (; next < records.size(); ++next) {
      runs.append(records[next]);
      std::optional<SignedRequest> longer = SignRequest(runs, appKey);
      if (!longer) return false;
      if (request && TargetLength(url, longer->query) > kLongestTarget) break;
      request = std::move(longer);
    }

    WriteLog(request->report.c_str(), kLogReportText);
    WriteLog(request->sign, kLogTrace);
    WriteLog(baseUrl, kLogTrace);
    CString answer;
    const bool completed = HttpGetQuery(url, request->query, answer, &m_stop);
    WriteLog(answer, kLogTrace);
    if (!completed) return false;
  }
  return true;
}

auto CNetCheckInfoCtrl::SignRequest(const Json::Value& runs, const CString& appKey) const
    -> std::optional<SignedRequest> {
  SignedRequest request;
  request.report = JsonText(runs);
  std::unique_ptr<char[]> data;
  if (!EncryptToBase64(m_strSoftRunPwd, request.report, OutPtr(data))) return std::nullopt;
  const CString time = LocalTimeText();
  request.sign = Sign(time, data.get(), m_strSoftRunPwd);
  request.query.Format("itype=%d&time=%s&etype=%d&dtype=%d&appkey=%s&data=%s&sign=%s",
                       kInterfaceType, time.GetString(), kEncryptionType, kDataType,
                       appKey.GetString(), UrlEncode(data.get()).GetString(),
                       request.sign.GetString());
  return request;
}

bool CNetCheckInfoCtrl::EncryptToBase64(const CString& password, const std::string& data,
                                        char** out) {
  if (!IsUsable(password)) return false;
  unsigned char key[kAesKeySize];
  for (int i = 0; i < kAesKeySize; ++i) key[i] = HexPairValue(password.GetString() + 2 * i);
  std::unique_ptr<unsigned char[]> cipher;
  int size = 0;
  if (!AesEncrypt(kAesKeySize, key, AsBytes(data.data()), static_cast<int>(data.size()),
                  OutPtr(cipher), &size)) {
    return false;
  }
  return Base64Encode(cipher.get(), size, out);
}
