// Four operations on ZIP archives. Any thread may call them.
#pragma once

#include "platform/mfc/array.h"

// Each returns 1 when it is done and 0 when a file or an entry failed. An archive that cannot be
// read or written is thrown as a CException. An earlier archive outlives every failure.
class CZipArchiveManager {
 public:
  virtual ~CZipArchiveManager() = default;

  // Creates an archive of the files in the folder and below it that match "*.*": a file whose name
  // has no "." is left out. Folders get no entries.
  int ZipFolder(const char* archivePath, const char* folder);

  // Adds the file to the existing archive, or to a new one when `append` is 0. An entry of the same
  // name is replaced. Without a name the entry gets the file's. A name that extraction would refuse
  // fails.
  int AddFile(const char* archivePath, const char* filePath, const char* entryName, int append);

  // Extract entries with their paths, up to the first that fails. Return 0 also when the archive is
  // missing. A listed name matches with case, and with either slash.
  int ExtractListed(const char* archivePath, const char* targetFolder, const CStringArray& names);
  int ExtractAll(const char* archivePath, const char* targetFolder);
};
