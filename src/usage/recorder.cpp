// The members of CNetCheckInfoCtrl that record runs.
#include <algorithm>
#include <mutex>
#include <utility>

#include "common/lock.h"
#include "common/module_path.h"
#include "common/no_throw.h"
#include "common/strings.h"
#include "net/http_transfer.h"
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
  // A forked child has inherited the run, and perhaps locks that nobody will leave.
  if (m_registeredProcess == GetCurrentProcessId()) IgnoreExceptions([&] { EndRun(); });
}

void CNetCheckInfoCtrl::SetSoftInfo(CString first, CString second) {
  const std::lock_guard lock(m_softInfoLock);
  m_strSoftInfo1 = std::move(first);
  m_strSoftInfo2 = std::move(second);
}

// Whatever may wait for the loader's lock stays outside g_csGlobal, for which a DllMain on another
// thread may be waiting.
void CNetCheckInfoCtrl::StartRunRecord(int softId, int areaId, const CString& version) {
  // These are done on the host's thread. As first calls they load system libraries, which the
  // recorder could not do during an unload.
  const CString addresses = m_registeredProcess ? CString() : MacAddresses();
  PrepareHttp();
  {
    const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
    if (!m_pCurRunInfo) m_strFirstAddresses = addresses;
    m_pCurRunInfo = std::make_unique<CurRunInfo>(CurRunInfo{softId, areaId, version});
    m_registeredProcess = GetCurrentProcessId();
    m_strRunIniPath = GetDllFolder() + "\\rockeyInfo.ini";
    CRunFile::Create(m_strRunIniPath);
    if (std::exchange(g_bRunRecordThreadStarted, true)) return;
  }
  m_recorder.Start(RunRecordThreadProc, this);
}

void CNetCheckInfoCtrl::SetUseRockeyInfo(const CString& text) {
  const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
  m_strRockeyInfo = text;
  // Until the first record the file holds the run before, which must be archived with its own text.
  if (m_dwStartTick == kNoRecordYet) return;
  CRunFile::Update(m_strRunIniPath,
                   [&](CRunFile& file) { file.WriteCurrent(&RunRecord::rockeyInfo, text); });
}

bool CNetCheckInfoCtrl::RecordRun() {
  const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
  return WriteRecord(kRunning);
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

bool CNetCheckInfoCtrl::WriteRecord(const char* runMode) {
  if (!m_pCurRunInfo) return false;
  const bool isFirst = m_dwStartTick == kNoRecordYet;
  const bool beginsRun = !m_startTime;
  const CString addresses = beginsRun ? m_strFirstAddresses : MacAddresses();
  const int64_t now = GetCurrentTimeMs();
  if (beginsRun) m_startTime = now;

  const bool landed = CRunFile::Update(m_strRunIniPath, [&](CRunFile& file) {
    if (isFirst) file.ArchiveCurrent();
    const bool keepsMac = isFirst && addresses.IsEmpty();
    file.WriteCurrent(&RunRecord::mac, keepsMac ? file.ReadCurrent(&RunRecord::mac) : addresses);
    file.WriteCurrent(&RunRecord::rockeyInfo, m_strRockeyInfo);
    file.WriteCurrent(&RunRecord::ver, m_pCurRunInfo->strVersion);
    file.WriteCurrent(&RunRecord::softId, DecimalText(m_pCurRunInfo->nSoftId));
    file.WriteCurrent(&RunRecord::areaId, DecimalText(m_pCurRunInfo->nAreaId));
    // Every time, or our end could come to stand beside a second host's start.
    file.WriteCurrent(&RunRecord::startTime, DecimalText(*m_startTime));
    file.WriteCurrent(&RunRecord::endTime, beginsRun ? CString(kNoEndTime) : DecimalText(now));
    file.WriteCurrent(&RunRecord::runMode, runMode);
  });
  if (isFirst && landed) m_dwStartTick = std::min(GetTickCount(), kNoRecordYet - 1);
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
  WriteRecord(kEnded);
}
