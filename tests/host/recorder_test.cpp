#include "support/sandbox.h"

namespace {

using HostedRecorder = Hosted;

TEST_F(HostedRecorder, ThreeLoadsArchiveTwoRuns) {
  IniSection expected = {{"RunCount", "2"}};
  for (const std::string n : {"1", "2", "3"}) {
    const int64_t begin = NowMs();
    auto library = Load();
    library->RegUserInfo(std::stoi(n), -8, "1.2" JIN "cut", 5);
    library->SetUseRockeyInfo((DONG ",key" + n + ",1").c_str());
    AwaitFirstRecord(*library);
    library.reset();

    IniSection run = RunFile("CurRun");
    EXPECT_EQ(run["SoftId"], n);
    EXPECT_EQ(run["AreaId"], "-8");
    EXPECT_EQ(run["Ver"], "1.2" JIN);
    EXPECT_EQ(run["RockeyInfo"], DONG ",key" + n + ",1");
    EXPECT_EQ(run["RunMode"], "0");
    EXPECT_LE(begin, std::stoll(run["StartTime"]));
    EXPECT_LE(std::stoll(run["StartTime"]), std::stoll(run["EndTime"]));
    EXPECT_LE(std::stoll(run["EndTime"]), NowMs());
    if (n == "3") break;
    for (const auto& [key, value] : run) expected[key + n] = value;
  }
  EXPECT_EQ(RunFile("RunRockeyInfo"), expected);
}

TEST_F(HostedRecorder, TheVersionEndsAtItsLengthOrAZeroByte) {
  const struct {
    const char* bytes;
    int length;
    const char* version;
  } cases[] = {{"1.2\0x", 5, "1.2"}, {nullptr, 0, ""}, {"1.2", -1, ""}, {"1\r\n[A]", 6, "1  [A]"}};
  for (const auto& [bytes, length, version] : cases) {
    Load()->RegUserInfo(1, 2, bytes, length);
    EXPECT_EQ(RunFile("CurRun").at("Ver"), version);
  }
}

TEST_F(HostedRecorder, ALoadThatNeverRegistersWritesNothing) {
  Load()->SetUseRockeyInfo("A,B,1");
  EXPECT_FALSE(Exists("rockeyInfo.ini"));
}

TEST_F(HostedRecorder, TheFinalRecordIsWrittenHoweverTheHostEnds) {
  for (const char* ending : {"", "unload", "lock", "lock unload", "lock-elsewhere"}) {
    EXPECT_EQ(RunHost("load register await-first-record "s + ending), 0) << ending;
    IniSection run = RunFile("CurRun");
    EXPECT_EQ(run["RunMode"], "0") << ending;
    EXPECT_NE(run["EndTime"], "0") << ending;
  }
  EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "4");
}

TEST_F(HostedRecorder, AKilledHostsRunIsArchivedAsOfItsLastPeriodicRecord) {
  EXPECT_EQ(RunHost("load skip-ms=0 register await-first-record sleep-ms=500 skip-ms=300000 "
                    "await-later-record kill"),
            kKilledStatus);
  const std::string end = RunFile("CurRun")["EndTime"];
  EXPECT_EQ(RunHost("load register unload"), 0);
  EXPECT_THAT(
      RunFile("RunRockeyInfo"),
      testing::IsSupersetOf(IniSection{{"RunCount", "1"}, {"RunMode1", "1"}, {"EndTime1", end}}));
}

TEST_F(HostedRecorder, AHostKilledBeforeItsSecondRecordIsNotArchived) {
  EXPECT_EQ(RunHost("load register await-first-record kill"), kKilledStatus);
  EXPECT_EQ(RunFile("CurRun")["RunMode"], "1");
  EXPECT_EQ(RunHost("load register unload"), 0);
  EXPECT_THAT(RunFile("RunRockeyInfo"), IsEmpty());
}

}  // namespace
