// The exports that keep what the host tells us, release memory, or take and leave the lock.
#include <algorithm>
#include <cstring>

#include "common/config.h"
#include "common/lock.h"
#include "common/log.h"
#include "common/no_throw.h"
#include "frame/app.h"
#include "platform/mfc/array.h"
#include "usage/net_check_info_ctrl.h"
#include "veltrank.h"

namespace {

constexpr uint32_t kLogInformation = 1;

// These exports report no failure.
template <typename Work>
int RunExport(Work work) {
  IgnoreExceptions(work);
  return 0;
}

CString VersionText(const char* bytes, int length) {
  if (!bytes || length <= 0) return {};
  return CString(std::string_view(bytes, std::find(bytes, bytes + length, '\0')));
}

}  // namespace

int SetConfigInfoPath(const char* path) {
  return RunExport([&] {
    const CString copy = path;
    SetConfigIniPath(copy);
    WriteLog(copy, kLogInformation);
  });
}

int SetSoftInfo(const char* first, const void*, const char* second) {
  return RunExport([&] { g_NetCheckInfoCtrl.SetSoftInfo(first, second); });
}

int SetUseRockeyInfo(const char* text) {
  return RunExport([&] { g_NetCheckInfoCtrl.SetUseRockeyInfo(text); });
}

int RegUserInfo(int softId, int areaId, const char* version, int versionLength) {
  return RunExport([&] {
    g_NetCheckInfoCtrl.StartRunRecord(softId, areaId, VersionText(version, versionLength));
  });
}

int SetMainHwnd(int window) {
  g_pMainWnd = CWnd::FromHandle(reinterpret_cast<HWND>(intptr_t{window}));
  return 0;
}

int Section_Begin() {
  EnterSection(&g_csGlobal);
  return 0;
}

int Section_End() {
  LeaveCriticalSection(&g_csGlobal);
  return 0;
}

int DeleteMem(void* buffer) {
  delete[] static_cast<char*>(buffer);
  return 0;
}

int DeleteMemStringArray(CStringArray* array) {
  delete array;
  return 0;
}
