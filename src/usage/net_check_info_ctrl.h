// The usage statistics: what the host registered, and the thread that records and reports its runs.
#pragma once

#include <json/forwards.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "common/spin_lock.h"
#include "common/stop_signal.h"
#include "platform/mfc/string.h"
#include "platform/module_thread.h"

struct CurRunInfo {
  int nSoftId = -1;
  int nAreaId = -1;
  CString strVersion;
};

struct RecorderTiming {
  // From the end of one record to the next.
  DWORD recordPeriodMs = 300000;
  // From the first record to the report pass, so that the host's start-up calls do not wait behind
  // a transfer.
  DWORD reportDelayMs = 3000;
};

// Any thread may call the public members. They hold g_csGlobal for their whole work unless they
// say otherwise, and a file that cannot be written is no failure to them.
class CNetCheckInfoCtrl {
 public:
  explicit CNetCheckInfoCtrl(RecorderTiming timing = {}) : m_timing(timing) {}
  // Stops the recorder, then writes the final record if this process has registered the run.
  virtual ~CNetCheckInfoCtrl();

  // Keeps the two texts, without waiting for g_csGlobal.
  void SetSoftInfo(CString first, CString second);

  // Replaces the current run's ids and version, and starts the recorder once in a load. Loads
  // system libraries and starts the thread without g_csGlobal.
  void StartRunRecord(int softId, int areaId, const CString& version);

  // Replaces the current run's key-use text.
  void SetUseRockeyInfo(const CString& text);

  // Writes one record; the first of a load that lands archives the run before. Returns false only
  // when the host has not registered a run.
  bool RecordRun();

  // One report pass: sends the archived runs to both services, and takes them out of the archive
  // once either has them all. Returns false when there were runs to send and neither has, or the
  // password is unusable.
  bool SendRunRecords();

  // Asks the recorder to stop and waits for it, never for g_csGlobal. For the unloading thread.
  void StopRecorder();

 private:
  friend DWORD WINAPI RunRecordThreadProc(void* parameter);

  static constexpr DWORD kNoRecordYet = 0xFFFFFFFF;

  void RunRecorder();
  void RunUnlessStopped(bool (CNetCheckInfoCtrl::*work)());
  bool WriteRecord(const char* runMode);
  void EndRun();

  // Return whether every transfer completed. The second sends as many runs to a request as fit, and
  // stops at the first request that fails.
  bool SendToBakServer(const Json::Value& records);
  bool SendToOpenApi(const Json::Value& records, const CString& baseUrl, const CString& appKey);

  // Returns nothing when the runs cannot be enciphered.
  struct SignedRequest;
  std::optional<SignedRequest> SignRequest(const Json::Value& runs, const CString& appKey) const;

  // Sets *out, released with delete[]. Returns false unless the password has 32 characters.
  static bool EncryptToBase64(const CString& password, const std::string& data, char** out);

  CString m_strSoftInfo1;
  CString m_strSoftInfo2;
  std::unique_ptr<CurRunInfo> m_pCurRunInfo;
  CString m_strRockeyInfo;
  DWORD m_dwStartTick = kNoRecordYet;
  CString m_strRunIniPath;
  CString m_strSoftRunPwd;

  // The process that registered last, or 0.
  std::atomic<DWORD> m_registeredProcess = 0;
  // The adapters as they were at registration, for the first record.
  CString m_strFirstAddresses;
  // When the first record was first tried, which may be long before it lands.
  std::optional<int64_t> m_startTime;
  const RecorderTiming m_timing;
  CSpinLock m_softInfoLock;
  CStopSignal m_stop;
  CModuleThread m_recorder;
};

// The recorder thread. `parameter` is the CNetCheckInfoCtrl that it serves.
DWORD WINAPI RunRecordThreadProc(void* parameter);

extern CNetCheckInfoCtrl g_NetCheckInfoCtrl;

// Whether this load has tried to start its recorder. Guarded by g_csGlobal.
extern bool g_bRunRecordThreadStarted;
