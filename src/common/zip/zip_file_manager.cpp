#include "common/zip/zip_file_manager.h"

#include "common/code_page.h"
#include "common/log.h"
#include "common/path.h"
#include "common/zip/zip_archive_manager.h"
#include "platform/mfc/app.h"

namespace {

constexpr uint32_t kLogFailedExtraction = 2;

template <typename Extraction>
int LoggingExceptions(const CString& archivePath, const CString& targetFolder, Extraction extract) {
  try {
    return extract();
  } catch (...) {
    CString message;
    message.Format(ChineseText("解压文件%s 到 %s 失败！"), archivePath.GetString(),
                   targetFolder.GetString());
    WriteLog(message, kLogFailedExtraction);
    return 0;
  }
}

}  // namespace

int CZipFileManager::ZipFolder(CString archivePath, CString folder) {
  folder = WithClosingBackslash(folder);
  if (archivePath.Find(folder) >= 0) {
    AfxMessageBox(ChineseText("注意：不能将压缩文件放在目标文件夹内"));
    return 0;
  }
  return CZipArchiveManager().ZipFolder(archivePath, folder);
}

int CZipFileManager::ExtractListed(CString archivePath, CString targetFolder,
                                   const CStringArray& names) {
  return LoggingExceptions(archivePath, targetFolder, [&] {
    return CZipArchiveManager().ExtractListed(archivePath, targetFolder, names);
  });
}

int CZipFileManager::ExtractAll(CString archivePath, CString targetFolder) {
  return LoggingExceptions(archivePath, targetFolder, [&] {
    const int result = CZipArchiveManager().ExtractAll(archivePath, targetFolder);
    if (!result) AfxMessageBox(ChineseText("解压文件") + archivePath + ChineseText("失败!"));
    return result;
  });
}
