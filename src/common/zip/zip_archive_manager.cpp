#include "common/zip/zip_archive_manager.h"

#include <algorithm>

#include "common/file_status.h"
#include "common/files/file_list.h"
#include "common/files/folder_set.h"
#include "common/path.h"
#include "common/zip/zip_archive.h"

namespace {

constexpr int kFastestLevel = 1;

// `entered` holds the folders that the walk is in. A link back to one of them adds nothing new.
bool AddTree(CZipArchive& archive, const CString& folder, const CString& prefix,
             CFolderSet entered) {
  if (!entered.Add(folder)) return true;
  std::vector<FolderEntry> entries = FindEntries(WithClosingBackslash(folder) + "*");
  // A folder that can be read lists at least itself.
  if (entries.empty()) return false;
  std::erase_if(entries, [](const FolderEntry& entry) {
    return entry.isFolder ? entry.IsDots() : entry.name.Find(".") < 0;
  });
  if (NamesAFileTwice(entries)) return false;
  return std::all_of(entries.begin(), entries.end(), [&](const FolderEntry& entry) {
    return entry.isFolder ? AddTree(archive, entry.path, prefix + entry.name + "\\", entered)
                          : archive.AddFile(entry.path, prefix + entry.name, kFastestLevel);
  });
}

template <typename Filter>
int ExtractWhere(const char* archivePath, const char* targetFolder, Filter isWanted) {
  if (!FileExists(archivePath)) return 0;
  const CZipArchive archive(archivePath, CZipArchive::Mode::kRead);
  for (uint64_t i = 0; i < archive.GetCount(); ++i) {
    if (isWanted(archive.GetEntryName(i)) && !archive.Extract(i, targetFolder)) return 0;
  }
  return 1;
}

}  // namespace

int CZipArchiveManager::ZipFolder(const char* archivePath, const char* folder) {
  CZipArchive archive(archivePath, CZipArchive::Mode::kCreate);
  return FolderExists(folder) && AddTree(archive, folder, "", {}) && archive.Commit();
}

int CZipArchiveManager::AddFile(const char* archivePath, const char* filePath,
                                const char* entryName, int append) {
  if (append == 1 && FolderExists(archivePath)) return 0;
  CZipArchive archive(archivePath,
                      append ? CZipArchive::Mode::kChange : CZipArchive::Mode::kCreate);
  const CString name = entryName && *entryName ? CString(entryName) : LastComponent(filePath);
  return CZipArchive::IsExtractableFileName(name) &&
         archive.AddFile(filePath, name, CZipArchive::kDefaultLevel) && archive.Commit();
}

int CZipArchiveManager::ExtractListed(const char* archivePath, const char* targetFolder,
                                      const CStringArray& names) {
  std::vector<CString> wanted(names.begin(), names.end());
  for (CString& name : wanted) name.Replace('/', '\\');
  return ExtractWhere(archivePath, targetFolder, [&](const CString& name) {
    return std::find(wanted.begin(), wanted.end(), name) != wanted.end();
  });
}

int CZipArchiveManager::ExtractAll(const char* archivePath, const char* targetFolder) {
  return ExtractWhere(archivePath, targetFolder, [](const CString&) { return true; });
}
