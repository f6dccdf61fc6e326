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
#include "platform/mfc/time.h"
#include "usage/net_check_info_ctrl.h"
#include "usage/report_json.h"

namespace {

constexpr uint32_t kLogTrace = 99;
constexpr uint32_t kLogReportText = 1111;

constexpr size_t kArchiveLimit = 200;

constexpr int kAesKeySize = 16;

// The fixed values of "itype", "etype" and "dtype".
constexpr int kInterfaceType = 106;
constexpr int kEncryptionType = 1;
constexpr int kDataType = 2;

CString ServiceValue(const char* key, const char* fallback) {
  CString value;
  return ReadIniString(kServiceSection, key, value, GetConfigIniPath()) ? value : CString(fallback);
}

CString TimeText(const CTime& time) {
  CString text;
  text.Format("%04d%02d%02d%02d%02d%02d", time.GetYear(), time.GetMonth(), time.GetDay(),
              time.GetHour(), time.GetMinute(), time.GetSecond());
  return text;
}

// The source holds the password, and is never logged.
CString Sign(const CString& time, const char* data, const CString& password) {
  CString source;
  source.Format("%d%s%s%s", kInterfaceType, time.GetString(), data, password.GetString());
  return std::unique_ptr<char[]>(Md5Buffer(AsBytes(source), source.GetLength())).get();
}

}  // namespace

// Runs leave the archive all together, at the first of three moments:
//  - before anything is sent, when kArchiveLimit have gathered. Otherwise the file and the log
//  would
//    grow without end on a machine that is never online, or whose runs are never selected;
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
  const std::string report = JsonText(records);
  std::unique_ptr<char[]> data;
  if (!EncryptToBase64(m_strSoftRunPwd, report, OutPtr(data))) return false;
  WriteLog(report.c_str(), kLogReportText);

  const bool sent = SendToOpenApi(baseUrl, appKey, data.get());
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

bool CNetCheckInfoCtrl::SendToOpenApi(const CString& baseUrl, const CString& appKey,
                                      const char* data) {
  const CString time = TimeText(CTime::Now());
  const CString sign = Sign(time, data, m_strSoftRunPwd);
  WriteLog(sign, kLogTrace);
  CString query;
  query.Format("itype=%d&time=%s&etype=%d&dtype=%d&appkey=%s&data=%s&sign=%s", kInterfaceType,
               time.GetString(), kEncryptionType, kDataType, appKey.GetString(),
               UrlEncode(data).GetString(), sign.GetString());

  WriteLog(baseUrl, kLogTrace);
  CString answer;
  const bool completed = HttpGetQuery(baseUrl + "/openapi.do", query, answer, &m_stop);
  WriteLog(answer, kLogTrace);
  return completed;
}

bool CNetCheckInfoCtrl::EncryptToBase64(const CString& password, const std::string& data,
                                        char** out) {
  if (password.GetLength() != 2 * kAesKeySize) return false;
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
