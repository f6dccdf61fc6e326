// The library's application object.
#pragma once

#include <atomic>

#include "platform/mfc/app.h"

// Gives g_csGlobal its lifetime.
class CVeltrankApp : public CWinApp {
 public:
  CVeltrankApp();
  ~CVeltrankApp() override;

  const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
  static const AFX_MSGMAP* GetThisMessageMap();
};

extern CVeltrankApp theApp;

// The window that the host named last, or null.
extern std::atomic<CWnd*> g_pMainWnd;
