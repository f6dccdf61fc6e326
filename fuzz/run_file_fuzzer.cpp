// The INI layer, the archive step and the report's selection, over a damaged run-record file.
#include <json/reader.h>

#include <sstream>

#include "fuzzer.h"
#include "usage/report_json.h"

void Fuzz(const std::string& input) {
  CRunFile file(input);
  file.ArchiveCurrent();
  const Json::Value runs = SelectRuns(file.ReadArchive(CStopSignal()));
  Json::Value parsed;
  std::istringstream(JsonText(runs)) >> parsed;
  Require(parsed == runs);

  file.WriteCurrent(&RunRecord::ver, "written");
  Require(file.ReadCurrent(&RunRecord::ver) == "written");
  file.ResetArchive(CRunFile(file));
  Require(file.ReadArchive(CStopSignal()).empty());
}
