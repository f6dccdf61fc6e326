#include "support/served.h"

std::vector<int> SoftIdsIn(const std::string& json) {
  const std::string member = "\"softId\":";
  std::vector<int> ids;
  for (size_t at = 0; (at = json.find(member, at)) != json.npos;) {
    at += member.size();
    ids.push_back(std::atoi(json.c_str() + at));
  }
  return ids;
}

Served::Served() {
  Answer("ok");
  Shell("cd service; python3 '" SOURCE_DIR "/tests/support/service.py' </dev/null >log 2>&1 &");
  EXPECT_TRUE(Eventually([&] { return Exists("service/port"); })) << Read("service/log");
  m_port = Read("service/port");
}

std::string Served::Url(const std::string& path, const std::string& host) const {
  return "http://" + host + ":" + m_port + path;
}

std::vector<Request> Served::Requests() const {
  std::vector<Request> requests;
  for (;;) {
    const std::string text = Read("service/request-" + std::to_string(requests.size() + 1));
    if (text.empty()) return requests;
    const size_t type = text.find('\n') + 1, body = text.find('\n', type) + 1;
    requests.push_back(
        {text.substr(0, type - 1), text.substr(type, body - type - 1), text.substr(body)});
  }
}

void Served::Configure(const std::string& backupUrl, const std::string& openApiUrl,
                       const std::string& more) const {
  Write("config.ini", "[ComponentUrl]\n" + more + "\nKRVSoftRunUrl=" + backupUrl + "\nSoftRunUrl=" +
                          openApiUrl + "\nSoftRunPWD=" + kPassword + "\nSoftAppKey=APP\n");
}

std::string Served::ArchivedRun(int number, IniSection changes) {
  changes.insert({{"Mac", "M"},
                  {"RockeyInfo", "A,B,1"},
                  {"Ver", "1.0"},
                  {"SoftId", std::to_string(number)},
                  {"AreaId", "8"},
                  {"StartTime", "1000"},
                  {"EndTime", "301000"},
                  {"RunMode", "0"}});
  std::string lines;
  for (const auto& [key, value] : changes) {
    if (value != "error") lines += key + std::to_string(number) + "=" + value + "\r\n";
  }
  return lines;
}

void Served::Archive(const std::string& count, const std::string& runs) const {
  Write("rockeyInfo.ini", "[RunRockeyInfo]\r\nRunCount=" + count + "\r\n" + runs);
}

void Served::ArchiveWithEndedRun(int count) const {
  std::string runs;
  for (int number = 1; number <= count; ++number) runs += ArchivedRun(number);
  Archive(std::to_string(count),
          runs +
              "[CurRun]\r\nMac=M\r\nRockeyInfo=A,B,1\r\nVer=last\r\nSoftId=1\r\n"
              "AreaId=1\r\nStartTime=1\r\nEndTime=400000\r\nRunMode=0\r\n");
}
