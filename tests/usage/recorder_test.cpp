#include <optional>

#include "common/lock.h"
#include "support/adapters.h"
#include "support/sandbox.h"
#include "usage/net_check_info_ctrl.h"

namespace {

using testing::IsSupersetOf;

class Recorder : public Sandbox {
 protected:
  // Begins a load whose records are all made by the test.
  void LoadWithoutThread() {
    m_usage.emplace();
    g_bRunRecordThreadStarted = true;
    m_usage->StartRunRecord(1, 2, "new");
  }

  IniSection Current() {
    const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
    return RunFile("CurRun");
  }

  std::optional<CNetCheckInfoCtrl> m_usage;
};

TEST_F(Recorder, RecordsAgainAfterEachPeriodAndKeepsTheStart) {
  m_usage.emplace(RecorderTiming{.recordPeriodMs = 20, .reportDelayMs = 0});
  EXPECT_FALSE(m_usage->RecordRun());
  g_bRunRecordThreadStarted = false;
  m_usage->StartRunRecord(1, 2, "first");
  ASSERT_TRUE(Eventually([&] { return Current()["EndTime"].size() > 1; }));
  IniSection before = Current();

  const int threads = CountThreads();
  m_usage->StartRunRecord(3, 4, "second");
  EXPECT_LE(CountThreads(), threads);
  ASSERT_TRUE(Eventually([&] { return Current()["Ver"] == "second"; }));
  IniSection after = Current();
  EXPECT_THAT(after, IsSupersetOf(IniSection{{"SoftId", "3"}, {"AreaId", "4"}, {"RunMode", "1"}}));
  EXPECT_EQ(after["StartTime"], before["StartTime"]);
  EXPECT_GT(after["EndTime"], before["EndTime"]);
  m_usage.reset();
  EXPECT_THAT(RunFile("RunRockeyInfo"), IsEmpty());
}

TEST_F(Recorder, AHostThatKeepsTheLockBusyDoesNotStarveIt) {
  m_usage.emplace();
  g_bRunRecordThreadStarted = false;
  int turns = 0;
  OnEightThreads([&](int) {
    for (bool done = false; !done; std::this_thread::sleep_for(5ms)) {
      const CQXTest_CRITICAL_SECTION guard(&g_csGlobal);
      if (++turns == 10) m_usage->StartRunRecord(1, 2, "busy");
      done = turns > 200 || Current().contains("Ver");
      if (!done) std::this_thread::sleep_for(10ms);
    }
  });
  EXPECT_LT(turns, 200);
}

TEST_F(Recorder, ArchivesTheRunBeforeWhenItHasAMacAndAnEnd) {
  const std::string ended = "[CurRun]\nMac=M\nEndTime=5\n";
  const std::string count = "[RunRockeyInfo]\nRunCount=";
  const std::pair<std::string, IniSection> cases[] = {
      {"[CurRun]\nEndTime=5\n", {}},
      {"[CurRun]\nMac=M\nEndTime=0\n", {}},
      {"[CurRun]\nMac=\n", {{"RunCount", "1"}, {"Mac1", ""}, {"EndTime1", "error"}}},
      {ended + "Ver=" + std::string(1200, 'v'), {{"Ver1", std::string(999, 'v')}}},
      {ended + count + "41", {{"RunCount", "42"}, {"Mac42", "M"}}},
      {ended + count + "0\nMac1=a\nMac2=b", {{"RunCount", "1"}, {"Mac1", "M"}, {"Mac2", "b"}}},
      {ended + count + "-7", {{"RunCount", "1"}, {"Mac1", "M"}}},
      {ended + count + "many", {{"RunCount", "1"}, {"Mac1", "M"}}},
      {ended + count + "2147483647\nMac1=a", {{"RunCount", "2"}, {"Mac1", "a"}, {"Mac2", "M"}}},
  };
  for (const auto& [file, archive] : cases) {
    Write("rockeyInfo.ini", file);
    LoadWithoutThread();
    m_usage.reset();
    EXPECT_THAT(RunFile("RunRockeyInfo"), IsSupersetOf(archive)) << file;
    EXPECT_EQ(RunFile("RunRockeyInfo").empty(), archive.empty()) << file;
  }
}

TEST_F(Recorder, AKeyUseTextNeverReachesTheRunBefore) {
  Write("rockeyInfo.ini", "[CurRun]\nMac=M\nRockeyInfo=old\nEndTime=5\n");
  LoadWithoutThread();
  m_usage->SetUseRockeyInfo("early");
  m_usage->RecordRun();
  EXPECT_EQ(RunFile("RunRockeyInfo")["RockeyInfo1"], "old");
  EXPECT_EQ(Current()["RockeyInfo"], "early");
  m_usage->SetUseRockeyInfo("late");
  EXPECT_EQ(Current()["RockeyInfo"], "late");
}

TEST_F(Recorder, WithoutAnAdapterOnlyTheFirstRecordKeepsTheOldMac) {
  const auto adapters = FakeAdapters({});
  for (const auto& [file, mac] : IniSection{{"[CurRun]\nMac=M\n", "M"}, {"", "error"}}) {
    Write("rockeyInfo.ini", file);
    LoadWithoutThread();
    m_usage->RecordRun();
    EXPECT_EQ(Current()["Mac"], mac);
    m_usage.reset();
    EXPECT_EQ(Current().at("Mac"), "");
  }
}

TEST_F(Recorder, NoTickCountMakesASecondFirstRecord) {
  const Fake ticks(seam::GetTickCount, [] { return 0xFFFFFFFF; });
  LoadWithoutThread();
  m_usage->RecordRun();
  m_usage->RecordRun();
  EXPECT_NE(Current()["EndTime"], "0");
}

TEST_F(Recorder, ADeletedFileComesBackOnlyWithTheNextRegistration) {
  LoadWithoutThread();
  Shell("rm rockeyInfo.ini");
  EXPECT_TRUE(m_usage->RecordRun());
  EXPECT_FALSE(Exists("rockeyInfo.ini"));
  m_usage->StartRunRecord(1, 2, "again");
  m_usage->RecordRun();
  EXPECT_EQ(Current()["Ver"], "again");
}

}  // namespace
