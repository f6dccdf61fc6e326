// The INI layer, the archive step and the report's selection, over a damaged run-record file.
#include <json/reader.h>

#include <sstream>

#include "fuzzer.h"
#include "usage/report_json.h"

void Fuzz(const std::string& input) {
  WriteInput("runs.ini", input);
  const CRunFile file("runs.ini");
  int number = 0;
  file.ArchiveCurrent(number);
  const Json::Value runs = SelectRuns(file.ReadArchive(CStopSignal()));
  Json::Value parsed;
  std::istringstream(JsonText(runs)) >> parsed;
  Require(parsed == runs);

  file.WriteCurrent(&RunRecord::ver, "written");
  Require(file.ReadCurrent(&RunRecord::ver) == "written");
  file.ResetArchive();
  Require(file.ReadArchive(CStopSignal()).empty());
}
