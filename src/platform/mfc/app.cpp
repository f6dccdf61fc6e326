#include "platform/mfc/app.h"

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
  AfxGetModuleState()->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() { AfxGetModuleState()->m_pCurrentWinApp = nullptr; }

const AFX_MSGMAP* CWinApp::GetThisMessageMap() {
  static constexpr AFX_MSGMAP kMap = {nullptr};
  return &kMap;
}

CWnd* CWnd::FromHandle(HWND window) {
  if (!window) return nullptr;
  CWnd& temporary = AfxGetModuleState()->m_wndTemporary;
  temporary.m_hWnd = window;
  return &temporary;
}

void AfxWinInit(HINSTANCE module) {
  AfxGetModuleState()->m_hCurrentResourceHandle = module;
  AfxGetApp()->m_hInstance = module;
  AfxGetApp()->InitInstance();
}

void AfxWinTerm() { AfxGetApp()->ExitInstance(); }

void AfxMessageBox(const char* text) {
  const char* name = AfxGetApp()->m_pszAppName;
  MessageBoxA(nullptr, text, name ? name : "Veltrank", MB_OK);
}
