#include "frame/app.h"

#include "common/lock.h"

CVeltrankApp::CVeltrankApp() : CWinApp(nullptr) { InitializeCriticalSection(&g_csGlobal); }

CVeltrankApp::~CVeltrankApp() { DeleteCriticalSection(&g_csGlobal); }

const AFX_MSGMAP* CVeltrankApp::GetThisMessageMap() {
  static constexpr AFX_MSGMAP kMap = {CWinApp::GetThisMessageMap};
  return &kMap;
}
