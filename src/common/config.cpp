/*
 * Guards the path with two locks: a reader takes only the spin lock, while a writer takes
 * g_csGlobal first and then the spin lock.
 */
#include "common/config.h"

#include <mutex>

#include "common/lock.h"
#include "common/spin_lock.h"

namespace {

constinit CSpinLock g_pathLock;

}  // namespace

CString GetConfigIniPath() {
  const std::lock_guard lock(g_pathLock);
  return g_strConfigIniPath;
}

void SetConfigIniPath(CString path) {
  const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
  const std::lock_guard lock(g_pathLock);
  g_strConfigIniPath = std::move(path);
}
