// Every global that has a lifetime. Loading builds them from top to bottom and unloading destroys
// them from bottom to top; only a single translation unit fixes such an order.
#include "common/config.h"
#include "common/lock.h"
#include "common/log.h"
#include "common/module_path.h"
#include "frame/app.h"
#include "platform/module_runtime.h"
#include "usage/net_check_info_ctrl.h"

static CModuleRuntime g_moduleRuntime;
AFX_MODULE_STATE g_moduleState;

// Outlive everything that may log.
CString g_strDllFilePath;
CString g_strLogFolder;
CString g_strLogFileName = "error.log";

// The lock outlives the final record.
CRITICAL_SECTION g_csGlobal;
CVeltrankApp theApp;

bool g_bRunRecordThreadStarted = false;
CNetCheckInfoCtrl g_NetCheckInfoCtrl;

CString g_strConfigIniPath;
std::atomic<CWnd*> g_pMainWnd = nullptr;

// The last step of loading and the first of unloading.
static struct ModuleEntry {
  ModuleEntry() {
    AfxWinInit(CurrentModule());
    g_strDllFilePath = GetDllFilePath();
  }
  ~ModuleEntry() {
    AfxWinTerm();
    // The recorder reads the configuration path, which goes before the recorder's owner does.
    g_NetCheckInfoCtrl.StopRecorder();
  }
} g_moduleEntry;
