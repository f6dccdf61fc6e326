// The run-record file "rockeyInfo.ini": the current run and the archive of finished ones.
#pragma once

#include <optional>
#include <vector>

#include "common/stop_signal.h"
#include "platform/mfc/string.h"

// The eight values of one run, as they stand in the file.
struct RunRecord {
  CString mac, rockeyInfo, ver, softId, areaId, startTime, endTime, runMode;
};

// The "EndTime" of a run that has made only its first record.
inline constexpr char kNoEndTime[] = "0";

// A view of the file at a path. While the file is missing, reads find nothing and writes do
// nothing. The caller holds g_csGlobal.
class CRunFile {
 public:
  using Field = CString RunRecord::*;

  explicit CRunFile(const CString& path) : m_path(path) {}

  // Creates the file, empty, unless it exists.
  void Create() const;

  // Returns a value of the current run: "error" when it is missing, empty when the file is.
  CString ReadCurrent(Field field) const;
  void WriteCurrent(Field field, const CString& value) const;

  // Adds the run that the file holds as current to the archive, if it has a "Mac" and an end.
  // `number` is 0 at the first attempt and gets the run's number. An attempt that is given it
  // again, after the first was cut short, writes the same entry and not a second one.
  void ArchiveCurrent(int& number) const;

  // Returns, by ascending number, the runs within the count whose eight values can all be read.
  // Returns none when `stop` is set meanwhile.
  std::vector<RunRecord> ReadArchive(const CStopSignal& stop) const;

  // Takes every archived run out of the count. Their keys stay until they are written over.
  void ResetArchive() const;

 private:
  int ReadCount() const;
  int NextNumber() const;
  std::vector<int> ArchivedNumbers() const;
  std::optional<RunRecord> ReadArchived(int number) const;

  const CString m_path;
};
