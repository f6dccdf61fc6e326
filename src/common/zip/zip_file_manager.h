// A front end to CZipArchiveManager that tells the user and the log of failures.
#pragma once

#include "platform/mfc/array.h"

// Any thread may call these; a message box blocks it. The results are the manager's.
class CZipFileManager {
 public:
  virtual ~CZipFileManager() = default;

  // Refuses, with a message box and 0, an archive path that lies in the folder. Exceptions pass.
  int ZipFolder(CString archivePath, CString folder);

  // An exception is logged and gives 0. ExtractAll shows a message box for any other failure.
  int ExtractListed(CString archivePath, CString targetFolder, const CStringArray& names);
  int ExtractAll(CString archivePath, CString targetFolder);
};
