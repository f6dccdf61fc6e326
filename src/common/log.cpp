#include "common/log.h"

#include "common/module_path.h"
#include "common/no_throw.h"
#include "platform/mfc/file.h"
#include "platform/mfc/time.h"

namespace {

CString LogLine(const CTime& time, const CString& message, uint32_t number) {
  CString line;
  line.Format("%d.%d.%d %d:%d:%d...%s,%u \r\n", time.GetYear(), time.GetMonth(), time.GetDay(),
              time.GetHour(), time.GetMinute(), time.GetSecond(), message.GetString(), number);
  return line;
}

}  // namespace

void SetLogFolder(CString folder) { g_strLogFolder = std::move(folder); }

void SetLogFileName(const CString& name) { g_strLogFileName = name; }

CString GetLogFolder() {
  if (!g_strLogFolder.IsEmpty()) return g_strLogFolder + "\\";
  const CString path = GetDllFilePath();
  return path.Left(path.ReverseFind('\\') + 1);
}

int WriteLog(CString message, uint32_t number) {
  return ResultOr(0, [&] {
    CFile file;
    if (!file.Open(GetLogFolder() + g_strLogFileName, CFile::modeCreate | CFile::modeNoTruncate |
                                                          CFile::modeWrite |
                                                          CFile::shareExclusive)) {
      return 0;
    }
    file.SeekToEnd();
    const CString line = LogLine(CTime::Now(), message, number);
    file.Write(line.GetString(), line.GetLength());
    return 1;
  });
}
