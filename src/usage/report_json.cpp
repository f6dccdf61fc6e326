#include "usage/report_json.h"

#include <json/writer.h>

#include "common/code_page.h"
#include "common/split.h"
#include "common/strings.h"

namespace {

constexpr uint64_t kShortestRunMs = 300000;
// In this mode the second field of an entry names a user.
constexpr int kUserMode = 9;

// One entry of a key-use text.
struct RockeyInfoEntry {
  CString code, secondCodeOrUser;
  int mode;
};

std::vector<RockeyInfoEntry> ValidEntries(const CString& keyUseText) {
  std::vector<RockeyInfoEntry> valid;
  CStringArray entries, fields;
  SplitString(keyUseText, entries, "|");
  for (const CString& entry : entries) {
    SplitString(entry, fields, ",");
    if (fields.GetSize() == 3 && !fields[0].IsEmpty()) {
      valid.push_back({fields[0], fields[1], ParseInt(fields[2])});
    }
  }
  return valid;
}

// Unsigned, because the difference of two damaged times need not fit a signed number.
bool LastedLongEnough(const RunRecord& run) {
  const int64_t start = ParseInt64(run.startTime), end = ParseInt64(run.endTime);
  return end > start && static_cast<uint64_t>(end) - static_cast<uint64_t>(start) >= kShortestRunMs;
}

Json::Value StringValue(const CString& text) {
  return ConvertText(text, CP_ACP, CP_UTF8).GetString();
}

Json::Value EntryObject(const RockeyInfoEntry& entry) {
  Json::Value object;
  object["lockdogCode"] = StringValue(entry.code);
  object[entry.mode == kUserMode ? "userName" : "encryptDogCode"] =
      StringValue(entry.secondCodeOrUser);
  object["rockeyMode"] = entry.mode;
  return object;
}

Json::Value RunObject(const RunRecord& run, const std::vector<RockeyInfoEntry>& entries) {
  Json::Value object;
  for (const RockeyInfoEntry& entry : entries) object["rockeyInfo"].append(EntryObject(entry));
  object["softId"] = ParseInt(run.softId);
  object["areaId"] = ParseInt(run.areaId);
  object["version"] = StringValue(run.ver);
  object["mac"] = StringValue(run.mac);
  object["startTime"] = StringValue(run.startTime);
  object["endTime"] = StringValue(run.endTime);
  object["runMode"] = ParseInt(run.runMode);
  return object;
}

}  // namespace

Json::Value SelectRuns(const std::vector<RunRecord>& runs) {
  Json::Value selected(Json::arrayValue);
  for (const RunRecord& run : runs) {
    const std::vector<RockeyInfoEntry> entries = ValidEntries(run.rockeyInfo);
    if (LastedLongEnough(run) && !entries.empty()) selected.append(RunObject(run, entries));
  }
  return selected;
}

// Not Json::FastWriter, which turns every byte above 127 into an escape.
std::string JsonText(const Json::Value& document) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  writer["emitUTF8"] = true;
  return Json::writeString(writer, document) + "\n";
}
