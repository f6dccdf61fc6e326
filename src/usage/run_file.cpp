#include "usage/run_file.h"

#include <algorithm>
#include <climits>
#include <set>

#include "common/file_status.h"
#include "common/no_throw.h"
#include "common/strings.h"
#include "common/whole_file.h"
#include "platform/exit_guard.h"
#include "platform/mfc/file.h"

namespace {

constexpr char kCurrentSection[] = "CurRun";
constexpr char kArchiveSection[] = "RunRockeyInfo";
constexpr char kCountKey[] = "RunCount";

constexpr DWORD kRetryPauseMs = 5;
constexpr DWORD kRetryLimitMs = 300;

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

// Virus scanners, backups and other hosts take the file for moments. A missing file and a failure
// that is thrown, such as a full disk, will not pass so soon.
bool TryBriefly(const CString& path, const std::function<bool()>& attempt) {
  const auto guardedAttempt = [&] {
    const CExitGuard exitGuard;
    return attempt();
  };
  return ResultOr(false, [&] {
    for (const DWORD begin = GetTickCount(); !guardedAttempt(); Sleep(kRetryPauseMs)) {
      if (!FileExists(path) || GetTickCount() - begin >= kRetryLimitMs) return false;
    }
    return true;
  });
}

}  // namespace

void CRunFile::Create(const CString& path) {
  if (FileExists(path)) return;
  CFile().Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
}

std::optional<CRunFile> CRunFile::Load(const CString& path) {
  std::optional<std::string> content;
  TryBriefly(path,
             [&] { return (content = ReadWholeFile(path, CFile::shareDenyWrite)).has_value(); });
  return std::optional<CRunFile>(std::move(content));
}

bool CRunFile::Update(const CString& path, const std::function<void(CRunFile&)>& change) {
  return TryBriefly(path, [&] {
    return UpdateWholeFile(path, [&](std::string& content) {
      CRunFile file(std::move(content));
      change(file);
      content = std::move(file.m_text.bytes);
    });
  });
}

CString CRunFile::ReadCurrent(Field field) const {
  CString value;
  ReadIniString(kCurrentSection, NameOf(field), value, m_text);
  return value;
}

void CRunFile::WriteCurrent(Field field, const CString& value) {
  WriteIniString(kCurrentSection, NameOf(field), value, m_text);
}

void CRunFile::ArchiveCurrent() {
  CString mac;
  if (!ReadIniString(kCurrentSection, NameOf(&RunRecord::mac), mac, m_text)) return;
  if (ReadCurrent(&RunRecord::endTime) == kNoEndTime) return;

  const CString number = DecimalText(NextNumber());
  for (const Key& key : kKeys) {
    WriteIniString(kArchiveSection, key.name + number, ReadCurrent(key.field), m_text);
  }
  WriteIniString(kArchiveSection, kCountKey, number, m_text);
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
  const int count = ReadCount();
  if (count < 1) return {};
  const CString prefix = NameOf(&RunRecord::mac);
  std::set<int> numbers;
  for (const CString& key : ReadIniKeys(kArchiveSection, m_text)) {
    if (key.Left(prefix.GetLength()).CompareNoCase(prefix) != 0) continue;
    const int number = ParseInt(key.Mid(prefix.GetLength()));
    if (number >= 1 && number <= count) numbers.insert(number);
  }
  return {numbers.begin(), numbers.end()};
}

std::optional<RunRecord> CRunFile::ReadArchived(int number) const {
  RunRecord run;
  const CString suffix = DecimalText(number);
  for (const Key& key : kKeys) {
    if (!ReadIniString(kArchiveSection, key.name + suffix, run.*key.field, m_text)) {
      return std::nullopt;
    }
  }
  return run;
}

void CRunFile::ResetArchive(const CRunFile& seen) {
  const int count = ReadCount();
  if (count == seen.ReadCount() && ReadArchived(count) == seen.ReadArchived(count)) {
    WriteIniString(kArchiveSection, kCountKey, "0", m_text);
  }
}

int CRunFile::ReadCount() const {
  CString count;
  ReadIniString(kArchiveSection, kCountKey, count, m_text);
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
