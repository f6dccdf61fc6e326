/*
 * Ties a timer to an object's lifetime and shows a message box with the error code when creating
 * or deleting it fails.
 */
#include "common/desktop/queue_timer.h"

#include "common/code_page.h"
#include "common/no_throw.h"
#include "common/strings.h"
#include "platform/mfc/app.h"

namespace {

void ShowLastError(const char* message) {
  // Read first, since the calls below could overwrite the error code.
  const int error = static_cast<int>(GetLastError());
  IgnoreExceptions([&] { AfxMessageBox(ChineseText(message) + DecimalText(error)); });
}

}  // namespace

CQueueTimer::CQueueTimer(WAITORTIMERCALLBACK callback, DWORD periodMs, DWORD dueTimeMs,
                         void* parameter) {
  if (!CreateTimerQueueTimer(&m_hTimer, nullptr, callback, parameter, dueTimeMs, periodMs,
                             WT_EXECUTEDEFAULT)) {
    ShowLastError("CreateTimerQueue失败,错误代码: ");
  }
}

CQueueTimer::~CQueueTimer() {
  // INVALID_HANDLE_VALUE waits for running callbacks, so destroying the timer inside its own
  // callback would deadlock.
  if (!DeleteTimerQueueTimer(nullptr, m_hTimer, INVALID_HANDLE_VALUE)) {
    ShowLastError("DeleteTimerQueue失败,错误代码: ");
  }
}
