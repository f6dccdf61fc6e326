#include <json/reader.h>

#include <climits>

#include "common/config.h"
#include "support/served.h"
#include "usage/net_check_info_ctrl.h"
#include "usage/report_json.h"

namespace {

using testing::StartsWith;

RunRecord RunWith(const char* keyUse, const char* start = "1000", const char* end = "301000") {
  return {"M", keyUse, "1.0", "7", "8", start, end, "0"};
}

TEST(ReportSelection, ARunMustLastFiveMinutes) {
  const struct {
    const char *start, *end;
    bool selected;
  } cases[] = {
      {"1000", "301000", true},
      {"1000", "300999", false},
      {"301000", "1000", false},
      {"", "1600000000000", true},
      {"9223372036854775807", "-9223372036854775808", false},
      {"-9223372036854775808", "99999999999999999999", true},
  };
  for (const auto& [start, end, selected] : cases) {
    EXPECT_EQ(SelectRuns({RunWith("A,B,1", start, end)}).size(), selected) << start << " " << end;
  }
}

TEST(ReportSelection, AnEntryHasThreeFieldsAndACode) {
  const std::string plain = R"([{"encryptDogCode":"B","lockdogCode":"A","rockeyMode":1}])";
  const std::string user = R"([{"lockdogCode":"A","rockeyMode":9,"userName":"B"}])";
  const std::pair<const char*, std::string> cases[] = {
      {"A,B,1", plain},
      {"|A,B,1,|x|", plain},
      {"A,B,9", user},
      {"A,B, 09x", user},
      {"A,,-3", R"([{"encryptDogCode":"","lockdogCode":"A","rockeyMode":-3}])"},
      {"A,B,x", R"([{"encryptDogCode":"B","lockdogCode":"A","rockeyMode":0}])"},
      {"", ""},
      {"A,B|A,B,|A,B,1,2|,B,1", ""},
  };
  for (const auto& [text, entries] : cases) {
    const Json::Value runs = SelectRuns({RunWith(text)});
    EXPECT_EQ(runs.empty() ? "\n" : JsonText(runs[0]["rockeyInfo"]), entries + "\n") << text;
  }
}

// Passes made by the test itself, with no recorder thread.
class Report : public Served {
 protected:
  Report() {
    g_bRunRecordThreadStarted = true;
    m_usage.StartRunRecord(1, 2, "now");
    SetConfigIniPath(Path("config.ini"));
    Configure(Url("/backup"), Url());
  }
  ~Report() override { SetConfigIniPath(""); }

  std::string Count() const { return RunFile("RunRockeyInfo")["RunCount"]; }

  // The runs of the first backup post, parsed after decoding.
  Json::Value BackedUp() const {
    const std::string body = Take(AnsiToUtf8(Requests().at(0).body.c_str()));
    Json::Value document;
    std::istringstream(body.substr(std::strlen("paramData="))) >> document;
    return document["softUseInfo"];
  }

  CNetCheckInfoCtrl m_usage;
};

TEST_F(Report, SendsTheCompleteRunsWithinTheCountInOrder) {
  Archive("11", ArchivedRun(10) + ArchivedRun(2) + ArchivedRun(3, {{"Ver", "error"}}) +
                    ArchivedRun(12) + ArchivedRun(0));
  EXPECT_TRUE(m_usage.SendRunRecords());
  ASSERT_EQ(BackedUp().size(), 2u);
  EXPECT_EQ(BackedUp()[0]["softId"], 2);
  EXPECT_EQ(BackedUp()[1]["softId"], 10);
}

TEST_F(Report, WithNothingToSendChangesAndLogsNothing) {
  const std::pair<std::string, std::string> archives[] = {
      {"0", ArchivedRun(1)}, {"-1", ArchivedRun(1)}, {"1", ArchivedRun(1, {{"RockeyInfo", ""}})}};
  for (const auto& [count, runs] : archives) {
    Archive(count, runs);
    EXPECT_TRUE(m_usage.SendRunRecords());
    EXPECT_EQ(Count(), count);
  }
  EXPECT_THAT(Requests(), IsEmpty());
  EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(Report, TheCountIsResetOnceEitherTransferCompletes) {
  const struct {
    std::string backup, openApi, count;
  } cases[] = {
      {kDeadUrl, Url(), "0"}, {Url("/status-500"), kDeadUrl, "0"}, {kDeadUrl, kDeadUrl, "1"}};
  for (const auto& [backup, openApi, count] : cases) {
    Write("error.log", "");
    Archive("1", ArchivedRun(1));
    Configure(backup, openApi);
    EXPECT_EQ(m_usage.SendRunRecords(), count == "0");
    EXPECT_EQ(Count(), count);
  }
  EXPECT_THAT(Log(), ElementsAre("SendHttpRequest Error:,7", "SendToBakServer ,99",
                                 testing::EndsWith("}]\n,1111"), testing::SizeIs(32 + 3),
                                 kDeadUrl + ",99"s, "SendHttpRequest Error:,7", ",99"));
}

TEST_F(Report, AFullArchiveIsGivenUpEvenOffline) {
  Configure(kDeadUrl, kDeadUrl);
  std::string runs;
  for (int number = 1; number <= 200; ++number) runs += ArchivedRun(number);
  for (const auto& [count, after] : IniSection{{"199", "199"}, {"200", "0"}}) {
    Archive(count, runs);
    EXPECT_FALSE(m_usage.SendRunRecords());
    EXPECT_EQ(Count(), after);
  }
}

TEST_F(Report, ADamagedCountCostsNoTime) {
  Archive("2147483647", ArchivedRun(1) + ArchivedRun(INT_MAX));
  EXPECT_TRUE(m_usage.SendRunRecords());
  EXPECT_EQ(BackedUp().size(), 2u);
  EXPECT_EQ(Count(), "0");
}

TEST_F(Report, ACharacterCutInHalfLeavesTheJsonValid) {
  Archive("1", ArchivedRun(1, {{"Ver", std::string(998, 'v') + JIN}, {"Mac", "m\xE5"}}));
  EXPECT_TRUE(m_usage.SendRunRecords());
  EXPECT_THAT(BackedUp()[0]["version"].asString(), StartsWith(std::string(998, 'v')));
  EXPECT_EQ(BackedUp()[0]["runMode"], 0);
}

TEST_F(Report, APasswordOfTheWrongLengthEndsThePassAfterTheBackup) {
  Archive("1", ArchivedRun(1));
  Configure(Url(), Url(), "SoftRunPWD=tooShort");
  EXPECT_FALSE(m_usage.SendRunRecords());
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_THAT(Log(), ElementsAre("SendToBakServer ok,99"));
}

TEST_F(Report, ALoadMakesOnePassAndNoneAfterAStopRequest) {
  Configure(Url("/backup"), kDeadUrl);
  const auto loadFor = [&](RecorderTiming timing) {
    Archive("1", ArchivedRun(1));
    auto usage = std::make_unique<CNetCheckInfoCtrl>(timing);
    g_bRunRecordThreadStarted = false;
    usage->StartRunRecord(1, 2, "now");
    return usage;
  };
  loadFor({.reportDelayMs = 200000});
  EXPECT_THAT(Requests(), IsEmpty());

  const auto usage = loadFor({.recordPeriodMs = 10, .reportDelayMs = 0});
  ASSERT_TRUE(Eventually([&] { return !Requests().empty(); }));
  Section_Begin();
  Archive("1", ArchivedRun(1));
  Section_End();
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(Requests().size(), 1u);
}

}  // namespace
