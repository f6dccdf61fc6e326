// The members of CNetCheckInfoCtrl that record runs.
#include <algorithm>
#include <mutex>

#include "common/lock.h"
#include "common/module_path.h"
#include "common/no_throw.h"
#include "common/strings.h"
#include "net/http_transfer.h"
#include "platform/exit_guard.h"
#include "usage/current_time.h"
#include "usage/mac_address.h"
#include "usage/net_check_info_ctrl.h"
#include "usage/run_file.h"

namespace {

constexpr char kRunning[] = "1";
constexpr char kEnded[] = "0";

constexpr DWORD kLockRetryMs = 5;
constexpr DWORD kFinalLockLimitMs = 500;

// Empty when there is no address.
CString MacAddresses() {
  char addresses[kMacAddressListSize] = {};
  GetMacAddressList(addresses);
  return addresses;
}

}  // namespace

CNetCheckInfoCtrl::~CNetCheckInfoCtrl() {
  StopRecorder();
  IgnoreExceptions([&] { EndRun(); });
}

void CNetCheckInfoCtrl::SetSoftInfo(CString first, CString second) {
  const std::lock_guard lock(m_softInfoLock);
  m_strSoftInfo1 = std::move(first);
  m_strSoftInfo2 = std::move(second);
}

void CNetCheckInfoCtrl::StartRunRecord(int softId, int areaId, const CString& version) {
  const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
  m_pCurRunInfo = std::make_unique<CurRunInfo>(CurRunInfo{softId, areaId, version});
  m_strRunIniPath = GetDllFolder() + "\\rockeyInfo.ini";
  CRunFile(m_strRunIniPath).Create();

  // These are done on the host's thread. As first calls they load system libraries, which the
  // recorder could not do during an unload, and no CExitGuard may cover them.
  if (m_dwStartTick == kNoRecordYet) m_strFirstAddresses = MacAddresses();
  PrepareHttp();

  if (g_bRunRecordThreadStarted) return;
  g_bRunRecordThreadStarted = true;
  m_recorder.Start(RunRecordThreadProc, this);
}

void CNetCheckInfoCtrl::SetUseRockeyInfo(const CString& text) {
  const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
  m_strRockeyInfo = text;
  // Until the first record the file holds the run before, which must be archived with its own text.
  if (m_dwStartTick != kNoRecordYet) {
    CRunFile(m_strRunIniPath).WriteCurrent(&RunRecord::rockeyInfo, text);
  }
}

bool CNetCheckInfoCtrl::RecordRun() {
  const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
  return WriteRecord();
}

void CNetCheckInfoCtrl::StopRecorder() {
  m_stop.Set();
  m_recorder.Join();
}

DWORD WINAPI RunRecordThreadProc(void* parameter) {
  static_cast<CNetCheckInfoCtrl*>(parameter)->RunRecorder();
  return 0;
}

void CNetCheckInfoCtrl::RunRecorder() {
  RunUnlessStopped(&CNetCheckInfoCtrl::RecordRun);
  const DWORD firstRecordEnd = GetTickCount();
  if (m_stop.Wait(m_timing.reportDelayMs)) return;
  RunUnlessStopped(&CNetCheckInfoCtrl::SendRunRecords);

  const DWORD period = m_timing.recordPeriodMs;
  const DWORD elapsed = std::min(GetTickCount() - firstRecordEnd, period);
  for (DWORD wait = period - elapsed; !m_stop.Wait(wait); wait = period) {
    RunUnlessStopped(&CNetCheckInfoCtrl::RecordRun);
  }
}

// The unloading thread may itself hold the lock, so a stop request must end the wait for it.
void CNetCheckInfoCtrl::RunUnlessStopped(bool (CNetCheckInfoCtrl::*work)()) {
  const HeldLock lock = PollGlobalLock([&] { return !m_stop.Wait(kLockRetryMs); });
  if (lock && !m_stop.IsSet()) IgnoreExceptions([&] { (this->*work)(); });
}

bool CNetCheckInfoCtrl::WriteRecord() {
  if (!m_pCurRunInfo) return false;
  const CRunFile file(m_strRunIniPath);
  const bool isFirst = m_dwStartTick == kNoRecordYet;
  const CString addresses = isFirst ? m_strFirstAddresses : MacAddresses();

  const CExitGuard exitGuard;
  CString mac;
  if (isFirst) {
    mac = file.ReadCurrent(&RunRecord::mac);
    file.ArchiveCurrent(m_nArchiveNumber);
  }
  const CString now = DecimalText(GetCurrentTimeMs());
  if (!addresses.IsEmpty()) mac = addresses;

  file.WriteCurrent(&RunRecord::mac, mac);
  file.WriteCurrent(&RunRecord::rockeyInfo, m_strRockeyInfo);
  file.WriteCurrent(&RunRecord::ver, m_pCurRunInfo->strVersion);
  file.WriteCurrent(&RunRecord::softId, DecimalText(m_pCurRunInfo->nSoftId));
  file.WriteCurrent(&RunRecord::areaId, DecimalText(m_pCurRunInfo->nAreaId));
  if (isFirst) {
    file.WriteCurrent(&RunRecord::startTime, now);
    m_dwStartTick = std::min(GetTickCount(), kNoRecordYet - 1);
  }
  file.WriteCurrent(&RunRecord::endTime, isFirst ? CString(kNoEndTime) : now);
  file.WriteCurrent(&RunRecord::runMode, kRunning);
  return true;
}

// The lock's holder may never leave it: Windows ends all other threads wherever they are before a
// process exits. After a short wait the record is therefore written without the lock.
void CNetCheckInfoCtrl::EndRun() {
  const DWORD begin = GetTickCount();
  const HeldLock lock = PollGlobalLock([&] {
    Sleep(kLockRetryMs);
    return GetTickCount() - begin < kFinalLockLimitMs;
  });
  if (WriteRecord()) CRunFile(m_strRunIniPath).WriteCurrent(&RunRecord::runMode, kEnded);
}
