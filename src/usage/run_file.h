// The run-record file "rockeyInfo.ini": the current run and the archive of finished ones.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/ini.h"
#include "common/stop_signal.h"
#include "platform/mfc/string.h"

// The eight values of one run, as they stand in the file.
struct RunRecord {
  bool operator==(const RunRecord&) const = default;

  CString mac, rockeyInfo, ver, softId, areaId, startTime, endTime, runMode;
};

// The "EndTime" of a run that has made only its first record.
inline constexpr char kNoEndTime[] = "0";

// The file's content at one moment. Only the static members touch the file; their caller holds
// g_csGlobal. While someone else has the file, Load and Update try again for a short time.
class CRunFile {
 public:
  using Field = CString RunRecord::*;

  // Creates the file, empty, unless it exists.
  static void Create(const CString& path);

  // Returns nothing when the file is missing or cannot be read.
  static std::optional<CRunFile> Load(const CString& path);

  // Lands all that `change` does, or nothing, and returns which. Each try runs `change` anew.
  static bool Update(const CString& path, const std::function<void(CRunFile&)>& change);

  explicit CRunFile(std::string content) : m_text{std::move(content)} {}

  // Returns a value of the current run, or "error" when it is missing.
  CString ReadCurrent(Field field) const;
  void WriteCurrent(Field field, const CString& value);

  // Adds the run that the file holds as current to the archive, if it has a "Mac" and an end.
  void ArchiveCurrent();

  // Returns the numbers of the runs within the count, ascending.
  std::vector<int> ArchivedNumbers() const;

  // Returns those of these runs whose eight values can all be read; none when `stop` is set
  // meanwhile.
  std::vector<RunRecord> ReadArchive(const CStopSignal& stop) const;

  // Takes every archived run out of the count; their keys stay until they are written over. Does
  // nothing when the archive has changed since `seen`: a second host may have added a run.
  void ResetArchive(const CRunFile& seen);

 private:
  int ReadCount() const;
  int NextNumber() const;
  std::optional<RunRecord> ReadArchived(int number) const;

  IniText m_text;
};
