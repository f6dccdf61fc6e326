#include "support/served.h"

namespace {

using Unload = Served;

TEST_F(Unload, AtRandomMomentsLeavesNothingBehind) { EXPECT_EQ(RunHost("rounds=200"), 0); }

TEST_F(Unload, AThousandRoundsOfUseLeaveNothingBehind) {
  Configure(kDeadUrl, kDeadUrl, "UpdateNetUrl=" + Url("", "service.test"));
  EXPECT_EQ(RunHost("rounds-with-use=1000"), 0);
  EXPECT_TRUE(Exists("service/request-1000"));
}

TEST_F(Unload, WhileTheRecorderWaitsForTheHostsLock) {
  EXPECT_EQ(RunHost("load lock register sleep-ms=50 unload"), 0);
  IniSection run = RunFile("CurRun");
  EXPECT_EQ(run["EndTime"], "0");
  EXPECT_EQ(run["RunMode"], "0");
}

TEST_F(Unload, AnExitDuringTheFirstRecordArchivesOnceAndEndsTheRun) {
  const std::string pause = kOnWindows ? "25000" : "3000";
  for (int round = 0; round < 50; ++round) {
    Write("rockeyInfo.ini", "[CurRun]\r\nMac=M\r\nVer=before\r\nEndTime=5\r\nRunMode=0\r\n");
    ASSERT_EQ(RunHost("load register-only pause-up-to-us=" + pause), 0);
    ASSERT_THAT(RunFile("CurRun"),
                testing::IsSupersetOf(IniSection{{"Ver", "1.0"}, {"RunMode", "0"}}));
    ASSERT_THAT(RunFile("RunRockeyInfo"),
                testing::IsSupersetOf(IniSection{{"RunCount", "1"}, {"Ver1", "before"}}));
  }
}

}  // namespace
