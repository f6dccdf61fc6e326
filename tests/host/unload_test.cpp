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

TEST_F(Unload, AnExitDuringTheFirstRecordStillEndsTheRun) {
  for (int round = 0; round < 20; ++round) {
    ASSERT_EQ(RunHost("load register pause-up-to-us=10000"), 0);
    ASSERT_EQ(RunFile("CurRun")["RunMode"], "0");
  }
}

}  // namespace
