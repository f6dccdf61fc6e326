#include "usage/run_file.h"

#include <algorithm>
#include <climits>
#include <set>

#include "common/file_status.h"
#include "common/ini.h"
#include "common/strings.h"
#include "platform/exit_guard.h"
#include "platform/mfc/file.h"

namespace {

constexpr char kCurrentSection[] = "CurRun";
constexpr char kArchiveSection[] = "RunRockeyInfo";
constexpr char kCountKey[] = "RunCount";

constexpr struct Key {
  const char* name;
  CRunFile::Field field;
} kKeys[] = {
    {"Mac", &RunRecord::mac},         {"RockeyInfo", &RunRecord::rockeyInfo},
    {"Ver", &RunRecord::ver},         {"SoftId", &RunRecord::softId},
    {"AreaId", &RunRecord::areaId},   {"StartTime", &RunRecord::startTime},
    {"EndTime", &RunRecord::endTime}, {"RunMode", &RunRecord::runMode},
};

CString NameOf(CRunFile::Field field) {
  return std::find_if(std::begin(kKeys), std::end(kKeys),
                      [&](const Key& key) { return key.field == field; })
      ->name;
}

}  // namespace

void CRunFile::Create() const {
  if (FileExists(m_path)) return;
  CFile().Open(m_path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
}

CString CRunFile::ReadCurrent(Field field) const {
  CString value;
  ReadIniString(kCurrentSection, NameOf(field), value, m_path);
  return value;
}

void CRunFile::WriteCurrent(Field field, const CString& value) const {
  WriteIniString(kCurrentSection, NameOf(field), value, m_path);
}

void CRunFile::ArchiveCurrent(int& number) const {
  RunRecord run;
  if (!ReadIniString(kCurrentSection, NameOf(&RunRecord::mac), run.mac, m_path)) return;
  for (const Key& key : kKeys) run.*key.field = ReadCurrent(key.field);
  if (run.endTime == kNoEndTime) return;

  // The count comes last, so that an entry that was cut short is not covered by it.
  if (number == 0) number = NextNumber();
  const CString digits = DecimalText(number);
  for (const Key& key : kKeys) {
    if (!WriteIniString(kArchiveSection, key.name + digits, run.*key.field, m_path)) return;
  }
  WriteIniString(kArchiveSection, kCountKey, digits, m_path);
  // If the process is killed before the new run stands, this one must not be archived again.
  WriteCurrent(&RunRecord::endTime, kNoEndTime);
}

std::vector<RunRecord> CRunFile::ReadArchive(const CStopSignal& stop) const {
  std::vector<RunRecord> runs;
  for (const int number : ArchivedNumbers()) {
    if (stop.IsSet()) return {};
    if (auto run = ReadArchived(number)) runs.push_back(std::move(*run));
  }
  return runs;
}

// Goes by the keys that are there: a damaged count can cover two billion numbers.
std::vector<int> CRunFile::ArchivedNumbers() const {
  const CExitGuard exitGuard;
  const int count = ReadCount();
  if (count < 1) return {};
  const CString prefix = NameOf(&RunRecord::mac);
  std::set<int> numbers;
  for (const CString& key : ReadIniKeys(kArchiveSection, m_path)) {
    if (key.Left(prefix.GetLength()).CompareNoCase(prefix) != 0) continue;
    const int number = ParseInt(key.Mid(prefix.GetLength()));
    if (number >= 1 && number <= count) numbers.insert(number);
  }
  return {numbers.begin(), numbers.end()};
}

std::optional<RunRecord> CRunFile::ReadArchived(int number) const {
  const CExitGuard exitGuard;
  RunRecord run;
  const CString suffix = DecimalText(number);
  for (const Key& key : kKeys) {
    if (!ReadIniString(kArchiveSection, key.name + suffix, run.*key.field, m_path)) {
      return std::nullopt;
    }
  }
  return run;
}

void CRunFile::ResetArchive() const {
  const CExitGuard exitGuard;
  WriteIniString(kArchiveSection, kCountKey, "0", m_path);
}

int CRunFile::ReadCount() const {
  CString count;
  ReadIniString(kArchiveSection, kCountKey, count, m_path);
  return std::max(ParseInt(count), 0);
}

int CRunFile::NextNumber() const {
  const int count = ReadCount();
  if (count < INT_MAX) return count + 1;
  // Only damage leads here. Go on after the runs that stand in a row from number 1.
  int next = 1;
  for (const int number : ArchivedNumbers()) next += number == next;
  return next;
}
