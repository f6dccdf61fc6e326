#include "common/zip/zip_archive.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/code_page.h"
#include "common/draft_file.h"
#include "common/file_status.h"
#include "common/files/text_file.h"
#include "common/path.h"
#include "common/split.h"

namespace {

constexpr size_t kBufferSize = 65536;

// The form in which libzip takes both paths and entry names, on either system.
CString Utf8WithSlashes(CString path) {
  path.Replace('\\', '/');
  return ConvertText(path, CP_ACP, CP_UTF8);
}

int OpenFlags(CZipArchive::Mode mode) {
  if (mode == CZipArchive::Mode::kCreate) return ZIP_CREATE | ZIP_TRUNCATE;
  return mode == CZipArchive::Mode::kRead ? ZIP_RDONLY : 0;
}

// libzip would delete the file. All that such an archive holds is the end of its directory.
void WriteEmptyArchive(const CString& path) {
  constexpr char kEndOfDirectory[22] = {'P', 'K', 5, 6};
  CDraftFile file(path);
  if (!file.Create()) throw CZipException("cannot create the archive");
  file.Write(kEndOfDirectory, sizeof kEndOfDirectory);
  if (!file.Commit()) throw CZipException("cannot replace the archive");
}

// The zip program of Unix systems stores UTF-8 without setting the flag. A Chinese character takes
// three bytes there, a shape that a name in code page 936 hardly ever has throughout.
bool IsUnflaggedUtf8(zip_t* archive, uint64_t index, std::string_view name) {
  zip_uint8_t madeOn = ZIP_OPSYS_DOS;
  zip_file_get_external_attributes(archive, index, 0, &madeOn, nullptr);
  const auto beginsThreeBytes = [](unsigned char c) { return c >= 0xE0; };
  return madeOn == ZIP_OPSYS_UNIX && IsUtf8(name.data()) &&
         std::any_of(name.begin(), name.end(), beginsThreeBytes);
}

bool IsHarmless(const CString& component) {
  // Windows drops closing dots and blanks, so more than ".." can mean the parent.
  const bool isDotsAndBlanks = component[std::strspn(component, ". ")] == '\0';
  if (isDotsAndBlanks) return component.IsEmpty() || component == ".";
  // ":" names a drive or a stream. "?" stands for a character that the code page lacks, and would
  // make different names the same. Neither is ever the second byte of a character.
  return std::strpbrk(component, ":?") == nullptr;
}

bool StaysInsideFolder(const CString& name) {
  CStringArray components;
  SplitString(name, components, "\\");
  return !components[0].IsEmpty() && std::all_of(components.begin(), components.end(), IsHarmless);
}

// Returns a name as the archive holds it in the library's form. Converting from the system code
// page to itself turns a broken character, which might hide a slash, into "?".
CString LibraryName(const char* stored, bool isUtf8) {
  CString name = ConvertText(stored, isUtf8 ? CP_UTF8 : CP_ACP, CP_ACP);
  // For a character that the code page lacks, Windows may put a similar one and no "?".
  if (isUtf8 && ConvertText(name, CP_ACP, CP_UTF8) != stored) name += '?';
  name.Replace('/', '\\');
  return name;
}

// Creates the folder and those above it, as far as they are missing.
bool CreateFolders(const CString& folder) {
  if (folder.IsEmpty() || FolderExists(folder)) return true;
  for (int end = folder.Find("\\"); end >= 0; end = folder.Find("\\", end + 1)) {
    CreateDirectoryA(folder.Left(end), nullptr);
  }
  CreateDirectoryA(folder, nullptr);
  return FolderExists(folder);
}

}  // namespace

bool CZipArchive::IsExtractableFileName(const CString& entryName) {
  const CString name = LibraryName(Utf8WithSlashes(entryName), true);
  const CString fileName = GetFileNameFromPath(name);
  return StaysInsideFolder(name) && !fileName.IsEmpty() && fileName != ".";
}

CZipArchive::CZipArchive(const CString& path, Mode mode)
    : m_path(path), m_archive(zip_open(Utf8WithSlashes(path), OpenFlags(mode), nullptr)) {
  if (!m_archive) throw CZipException("cannot open the archive");
}

bool CZipArchive::AddFile(const CString& file, const CString& entryName, int compressionLevel) {
  // libzip opens the file only when it writes the archive.
  if (!CFile().Open(file, CFile::modeRead | CFile::shareDenyNone)) return false;
  Owned<zip_source_t, zip_source_free> source(
      zip_source_file(m_archive.get(), Utf8WithSlashes(file), 0, 0));
  if (!source) return false;
  const zip_int64_t index = zip_file_add(m_archive.get(), Utf8WithSlashes(entryName), source.get(),
                                         ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) return false;
  // The archive owns it now.
  source.release();
  return zip_set_file_compression(m_archive.get(), index, ZIP_CM_DEFLATE, compressionLevel) == 0;
}

bool CZipArchive::Commit() {
  if (GetCount() == 0) {
    m_archive.reset();
    WriteEmptyArchive(m_path);
    return true;
  }
  if (zip_close(m_archive.get()) == 0) {
    m_archive.release();
    return true;
  }
  const int error = zip_error_code_zip(zip_get_error(m_archive.get()));
  if (error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT) return false;
  throw CZipException(zip_strerror(m_archive.get()));
}

uint64_t CZipArchive::GetCount() const { return zip_get_num_entries(m_archive.get(), 0); }

CString CZipArchive::GetEntryName(uint64_t index) const {
  const char* raw = zip_get_name(m_archive.get(), index, ZIP_FL_ENC_RAW);
  const char* strict = zip_get_name(m_archive.get(), index, ZIP_FL_ENC_STRICT);
  if (!raw || !strict) throw CZipException("cannot read an entry's name");
  // libzip does not show the UTF-8 flag, but it converts the names that lack it.
  const bool isUtf8 = std::strcmp(raw, strict) == 0 || IsUnflaggedUtf8(m_archive.get(), index, raw);
  return LibraryName(raw, isUtf8);
}

bool CZipArchive::Extract(uint64_t index, const CString& folder) const {
  const CString name = GetEntryName(index);
  if (!StaysInsideFolder(name)) return false;

  CString target = WithClosingBackslash(folder) + name;
  target.Replace('/', '\\');
  if (!CreateFolders(GetFolderFromPath(target))) return false;
  const bool isFolder = GetFileNameFromPath(name).IsEmpty();
  return isFolder || ExtractContent(index, target);
}

bool CZipArchive::ExtractContent(uint64_t index, const CString& target) const {
  zip_stat_t status;
  const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(m_archive.get(), index, 0));
  if (!entry || zip_stat_index(m_archive.get(), index, 0, &status) != 0) return false;
  try {
    CDraftFile file(target);
    if (!file.Create()) return false;
    std::vector<char> buffer(kBufferSize);
    // The read at the end is the one that checks the CRC.
    uint64_t left = status.size;
    while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
      if (count < 0 || static_cast<uint64_t>(count) > left) return false;
      file.Write(buffer.data(), static_cast<UINT>(count));
      left -= count;
    }
    return left == 0 && file.Commit();
  } catch (const CFileException&) {
    return false;
  }
}
