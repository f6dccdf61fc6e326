#include <numeric>
#include <regex>

#include "support/peer.h"
#include "support/served.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr char kEncodedCharacters[] =
    "%0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string PercentDecoded(std::string text) {
  for (size_t at = 0; (at = text.find('%', at)) != text.npos; ++at) {
    text.replace(at, 3, Unhex(text.substr(at + 1, 2)));
  }
  return text;
}

class HostedReport : public Served {
 protected:
  HostedReport() { Archive("1", ArchivedRun(1)); }

  std::unique_ptr<Library> Start() const {
    auto library = Load();
    library->SetConfigInfoPath(Path("config.ini"));
    library->RegUserInfo(7, 8, "2.0", 3);
    return library;
  }

  // Does what the open-API service does: checks the sign and returns the deciphered data.
  std::string Verified(const Request& request, const std::string& password,
                       const std::string& appKey) {
    const std::regex form(
        R"(GET \S*/openapi\.do\?itype=106&time=(\d{14})&etype=1&dtype=2&appkey=)" + appKey +
        "&data=");
    std::smatch head;
    if (!std::regex_search(request.line, head, form)) return "unexpected: " + request.line;
    // By hand, because a regular expression takes a stack frame for each character.
    const std::string rest = head.suffix();
    const size_t end = rest.find_first_not_of(kEncodedCharacters);
    EXPECT_EQ(rest.substr(end, 6), "&sign=");
    const std::string data = PercentDecoded(rest.substr(0, end));
    m_time = head[1];
    m_sign = rest.substr(end + 6);
    EXPECT_EQ(m_sign, peer::Md5Hex("106" + m_time + data + password));
    return peer::AesDecrypt(Unhex(password), peer::FromBase64(data));
  }

  void ExpectRunKeptAndEnded() const {
    EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "1");
    EXPECT_EQ(RunFile("CurRun")["RunMode"], "0");
    EXPECT_NE(RunFile("CurRun")["EndTime"], "0");
  }

  // Makes a load's pass, and returns once it is over.
  void Report() const {
    const size_t before = Requests().size();
    const auto library = Start();
    EXPECT_TRUE(Eventually([&] { return Requests().size() > before; }));
    library->Section_Begin();
    library->Section_End();
  }

  std::string m_time, m_sign;
};

TEST_F(HostedReport, BothServicesGetTheRunsInTheirOwnForm) {
  Configure(Url("/index/softUseDetail"), Url());
  Archive("2", ArchivedRun(1, {{"RockeyInfo", DONG "," JIN ",1|a&b," JIN DONG ",9"},
                               {"Ver", JIN "\"\\\t/"},
                               {"AreaId", "-8"}}) +
                   ArchivedRun(2, {{"RunMode", "1"}}));
  const std::string before = LocalTimeText("%Y%m%d%H%M%S");
  Report();
  ASSERT_EQ(Requests().size(), 2u);

  const std::string runs = R"([{"areaId":-8,"endTime":"301000","mac":"M","rockeyInfo":[)"
                           R"({"encryptDogCode":"錦","lockdogCode":"東","rockeyMode":1},)"
                           R"({"lockdogCode":"a&b","rockeyMode":9,"userName":"錦東"}],)"
                           R"("runMode":0,"softId":1,"startTime":"1000","version":"錦\"\\\t/"},)"
                           R"({"areaId":8,"endTime":"301000","mac":"M","rockeyInfo":[)"
                           R"({"encryptDogCode":"B","lockdogCode":"A","rockeyMode":1}],)"
                           R"("runMode":1,"softId":2,"startTime":"1000","version":"1.0"}])";
  EXPECT_EQ(Requests()[0].line, "POST /index/softUseDetail");
  EXPECT_EQ(Requests()[0].body, Ansi(R"(paramData={"softUseInfo":)" + runs + "}\n"));
  EXPECT_EQ(Verified(Requests()[1], kPassword, "APP"), runs + "\n");
  EXPECT_LE(before, m_time);
  EXPECT_LE(m_time, LocalTimeText("%Y%m%d%H%M%S"));

  EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "0");
  // These lines and no others: neither the password, nor the sign's source, nor the query.
  EXPECT_THAT(Log(), ElementsAre(Path("config.ini").GetString() + ",1"s, "SendToBakServer ok,99",
                                 runs + "\n,1111", m_sign + ",99", Url() + ",99", "ok,99"));
}

TEST_F(HostedReport, WithoutAConfigurationTheBuildsSettingsServe) {
  const std::string backup = peer::Setting("KRVSoftRunUrl"), openApi = peer::Setting("SoftRunUrl");
  if (!backup.starts_with("http:") || !openApi.starts_with("http:")) {
    GTEST_SKIP() << "our proxy speaks plain HTTP only";
  }
  ASSERT_EQ(RunHost("load register await=service/request-2 lock", "export http_proxy=" + Url()), 0);
  EXPECT_EQ(Requests()[0].line, "POST " + backup);
  EXPECT_THAT(Requests()[1].line, StartsWith("GET " + openApi + "/openapi.do?"));
  EXPECT_THAT(Verified(Requests()[1], peer::Setting("SoftRunPWD"), peer::Setting("SoftAppKey")),
              StartsWith(R"([{"areaId":8,)"));
}

TEST_F(HostedReport, RunsOutliveAnOutageAndAreDeliveredOnce) {
  Configure(kDeadUrl, "http://nobody.invalid");
  ASSERT_EQ(RunHost("load configure register await-log=Error:,6"), 0);
  ExpectRunKeptAndEnded();

  Configure(Url("/backup", "service.test"), Url());
  ASSERT_EQ(RunHost("load configure register await=service/request-2 lock"), 0);
  EXPECT_THAT(Requests()[0].body, HasSubstr(R"("softId":1,)"));
  ASSERT_EQ(RunHost("load configure register sleep-ms=4500 lock"), 0);
  EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(HostedReport, AnUnloadEndsASilentTransfer) {
  Configure(Url("/silent"), Url());
  EXPECT_EQ(RunHost("load configure register await=service/request-1 unload-promptly"), 0);
  ExpectRunKeptAndEnded();
  EXPECT_EQ(Requests().size(), 1u);
}

// The lookup ends after the unload, and must find nothing missing. Only the separate host shows
// that: this program keeps libcurl loaded itself.
TEST_F(HostedReport, AnUnloadEndsAStalledNameLookup) {
  Configure(Url("", "stalled.test"), Url());
  EXPECT_EQ(RunHost("load configure register await-first-record sleep-ms=4000 unload-promptly "
                    "sleep-ms=4000"),
            0);
  ExpectRunKeptAndEnded();
  EXPECT_THAT(Log(), testing::Contains("SendToBakServer ,99"));
}

TEST_F(HostedReport, AnExitDuringASilentTransferLosesNothing) {
  Configure(Url("/silent"), Url());
  EXPECT_EQ(RunHost("load configure register await=service/request-1"), 0);
  ExpectRunKeptAndEnded();
}

TEST_F(HostedReport, TheCountIsResetAsSoonAsTheBackupHasArrived) {
  Configure(Url(), Url("/silent"));
  EXPECT_EQ(RunHost("load configure register await=service/request-2 kill"), kKilledStatus);
  EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "0");
}

TEST_F(HostedReport, ABacklogArrivesInRequestsThatAnOrdinaryServerTakes) {
  Configure(kDeadUrl, Url("/" + std::string(500, 'p')));
  ArchiveWithEndedRun(199);
  Report();

  std::vector<int> arrived, expected(200, 1);
  std::iota(expected.begin(), expected.end() - 1, 1);
  Texts log = {Path("config.ini").GetString() + ",1"s, "SendHttpRequest Error:,7",
               "SendToBakServer ,99"};
  const std::vector<Request> requests = Requests();
  for (const Request& request : requests) {
    const size_t length = request.line.size() - std::strlen("GET ");
    EXPECT_LE(length, 8000u);
    EXPECT_TRUE(length > 7500 || &request == &requests.back()) << "there was room for another run";
    const std::string report = Verified(request, kPassword, "APP");
    EXPECT_THAT(report, testing::AllOf(StartsWith("[{"), testing::EndsWith("}]\n")));
    for (const int id : SoftIdsIn(report)) arrived.push_back(id);
    log.insert(log.end(), {report + ",1111", m_sign + ",99",
                           Url("/" + std::string(500, 'p')) + ",99", "ok,99"});
  }
  EXPECT_EQ(arrived, expected);
  EXPECT_TRUE(Log() == log);
}

TEST_F(HostedReport, ABacklogStaysWhenOneOfItsRequestsFails) {
  Configure(kDeadUrl, Url("/twice"));
  ArchiveWithEndedRun(149);
  Report();
  EXPECT_EQ(Requests().size(), 3u);
  EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "150");
}

TEST_F(HostedReport, ARunThatIsTooLongGoesAlone) {
  std::string entries;
  for (int i = 0; i < 160; ++i) entries += "A,B,1|";
  Archive("4", ArchivedRun(1) + ArchivedRun(2, {{"RockeyInfo", entries}}) + ArchivedRun(3) +
                   ArchivedRun(4));
  Configure(kDeadUrl, Url());
  Report();
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_THAT(SoftIdsIn(Verified(Requests()[0], kPassword, "APP")), ElementsAre(1));
  EXPECT_THAT(SoftIdsIn(Verified(Requests()[1], kPassword, "APP")), ElementsAre(3, 4));
  EXPECT_THAT(Log(), testing::Contains(HasSubstr("Error code: 414")));
  EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "0");
}

TEST_F(HostedReport, AFullArchiveOfRunsThatAreNeverSelectedIsGivenUp) {
  std::string runs;
  for (int number = 1; number <= 200; ++number) {
    runs += ArchivedRun(number, {{"EndTime", number % 2 ? "2000" : "error"}});
  }
  Archive("200", runs);
  const auto library = Start();
  EXPECT_TRUE(Eventually([&] {
    library->Section_Begin();
    const bool isReset = RunFile("RunRockeyInfo")["RunCount"] == "0";
    library->Section_End();
    return isReset;
  }));
}

TEST_F(HostedReport, AnEndlessAnswerEndsAfterItsFirstMebibyte) {
  Configure(Url("/endless"), Url("/endless"));
  Report();
  const std::string kept = "ok" + std::string((1 << 20) - 2, ' ') + ",99";
  const Texts log = Log();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_TRUE(log[1] == "SendToBakServer " + kept && log[5] == kept);
  EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "0");
}

// The Windows C run-time takes this name of a zone for UTC.
TEST_F(HostedReport, TheSignedTimeIsTheSystemsLocalTime) {
  Configure(kDeadUrl, Url());
  const std::string zone = "export TZ=Asia/Shanghai; ", now = "date +%Y%m%d%H%M%S >>times";
  ASSERT_EQ(RunHost("load configure register await=service/request-1 lock", zone + now), 0);
  Shell(zone + now);
  Verified(Requests().at(0), kPassword, "APP");
  EXPECT_LE(LinesOf(Read("times")).at(0), m_time);
  EXPECT_LE(m_time, LinesOf(Read("times")).at(1));
}

}  // namespace
