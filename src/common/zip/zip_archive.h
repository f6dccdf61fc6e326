// One ZIP archive, on libzip. Files stream through in bounded memory.
#pragma once

#include <zip.h>

#include <cstdint>

#include "platform/mfc/exception.h"
#include "platform/mfc/string.h"
#include "platform/owned.h"

// The archive itself could not be read or written.
class CZipException : public CException {
 public:
  using CException::CException;
};

// An instance serves one thread. Nothing on disk changes before Commit, and a Commit that fails
// leaves the earlier archive intact. Entry names are in the system code page, with backslashes; the
// archive holds them in UTF-8, with slashes.
class CZipArchive {
 public:
  enum class Mode { kRead, kChange, kCreate };
  static constexpr int kDefaultLevel = 6;

  // Whether Extract would write an entry of this name as a file.
  static bool IsExtractableFileName(const CString& entryName);

  // Throws CZipException.
  CZipArchive(const CString& path, Mode mode);

  // Adds or replaces an entry. Returns false when the file cannot be opened.
  bool AddFile(const CString& file, const CString& entryName, int compressionLevel);

  // Writes the archive and closes it. Returns false when an added file could not be read after all,
  // and throws a CException when the archive cannot be written.
  bool Commit();

  uint64_t GetCount() const;
  CString GetEntryName(uint64_t index) const;

  // Writes the entry under the folder, with its path, and never as a link. Returns false, with no
  // file written, when it is damaged, cannot be written, or has a name that leads out of the folder
  // or that the code page cannot show. A file that it replaces must be writable, and keeps its
  // rights.
  bool Extract(uint64_t index, const CString& folder) const;

 private:
  bool ExtractContent(uint64_t index, const CString& target) const;

  const CString m_path;
  Owned<zip_t, zip_discard> m_archive;
};
