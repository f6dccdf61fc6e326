// The application object and the framework's state for this module.
#pragma once

#include "platform/mfc/window.h"
#include "platform/win32.h"

// A class's link in the chain of message maps. The library handles no messages, so a map has no
// entries.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
};

// A module has one instance, a global, which AfxGetApp returns.
class CWinApp {
 public:
  explicit CWinApp(const char* appName);
  CWinApp(const CWinApp&) = delete;
  virtual ~CWinApp();

  virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }

  static const AFX_MSGMAP* GetThisMessageMap();

  const char* const m_pszAppName;
  // Null until the framework has initialised the module.
  HINSTANCE m_hInstance = nullptr;
};

struct AFX_MODULE_STATE {
  CWinApp* m_pCurrentWinApp = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  CWnd m_wndTemporary;
};

extern AFX_MODULE_STATE g_moduleState;

inline AFX_MODULE_STATE* AfxGetModuleState() { return &g_moduleState; }
inline CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

// The framework's work at load, after the globals are built, and at unload, before they go.
void AfxWinInit(HINSTANCE module);
void AfxWinTerm();

// Shows a modal message box with an OK button and returns when it has been closed.
void AfxMessageBox(const char* text);
