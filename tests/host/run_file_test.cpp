// The run-record file on a machine where others use it too.
#include <atomic>
#include <fstream>

#include "platform/owned.h"
#include "support/served.h"

namespace {

using testing::IsSupersetOf;

class SharedRunFile : public Served {
 protected:
  SharedRunFile() { ArchiveWithEndedRun(50); }

  // As a virus scanner or a backup opens the file. The result is empty when it is taken.
  OwnedHandle Hold(DWORD share) const {
    return OwnFileHandle(CreateFileA(Path("rockeyInfo.ini"), GENERIC_READ, share, nullptr,
                                     OPEN_EXISTING, 0, nullptr));
  }

  // Takes the file for a millisecond in every twenty, until the result is destroyed.
  std::jthread KeepTaking() const {
    return std::jthread([this](std::stop_token stop) {
      for (; !stop.stop_requested(); Sleep(19)) {
        if (const OwnedHandle file = Hold(0)) Sleep(1);
      }
    });
  }

  void ExpectOneWholeRunAfterTheEarlierOne() const {
    EXPECT_THAT(RunFile("RunRockeyInfo"),
                IsSupersetOf(IniSection{{"RunCount", "51"}, {"Ver51", "last"}, {"Mac50", "M"}}));
    EXPECT_THAT(RunFile("CurRun"), IsSupersetOf(IniSection{{"Ver", "1.0"}, {"RunMode", "0"}}));
    EXPECT_GE(std::stoll(RunFile("CurRun")["StartTime"]), m_begin);
  }

  const int64_t m_begin = NowMs();
};

TEST_F(SharedRunFile, AFirstRecordThatCannotLandComesLaterWithItsStart) {
  OwnedHandle scanner = Hold(FILE_SHARE_READ);
  auto library = Load();
  library->RegUserInfo(7, 8, "1.0", 3);
  std::this_thread::sleep_for(2s);
  library->SetUseRockeyInfo("new");
  const int64_t released = NowMs();
  scanner.reset();
  library.reset();

  ExpectOneWholeRunAfterTheEarlierOne();
  IniSection run = RunFile("CurRun");
  EXPECT_EQ(run["RockeyInfo"], "new");
  EXPECT_LT(std::stoll(run["StartTime"]), released - 1000);
  EXPECT_GE(std::stoll(run["EndTime"]), released);
}

TEST_F(SharedRunFile, AFileThatStaysTakenIsLeftAloneAndHoldsUpNoUnload) {
  const std::string before = Read("rockeyInfo.ini");
  OwnedHandle scanner = Hold(0);
  EXPECT_EQ(RunHost("load register-only sleep-ms=50 unload-promptly"), 0);
  scanner.reset();
  EXPECT_EQ(Read("rockeyInfo.ini"), before);
}

TEST_F(SharedRunFile, AReaderThatAllowsWritingKeepsNoRecordOut) {
  const std::ifstream viewer(SystemPath("rockeyInfo.ini"));
  EXPECT_EQ(RunHost("load register unload"), 0);
  ExpectOneWholeRunAfterTheEarlierOne();
}

TEST_F(SharedRunFile, BriefOpensCostNoRecord) {
  for (int round = 0; round < 20 && !HasFailure(); ++round) {
    ArchiveWithEndedRun(50);
    {
      const std::jthread scanner = KeepTaking();
      const auto library = Load();
      library->RegUserInfo(7, 8, "1.0", 3);
      Sleep(5 * round);
    }
    ExpectOneWholeRunAfterTheEarlierOne();
  }
}

TEST_F(SharedRunFile, BriefOpensCostTheReportNoRun) {
  Configure(Url(), kDeadUrl);
  {
    const std::jthread scanner = KeepTaking();
    ASSERT_EQ(RunHost("load configure register await-log=Error:,7"), 0);
  }
  EXPECT_EQ(SoftIdsIn(Requests().at(0).body).size(), 51u);
  EXPECT_EQ(RunFile("RunRockeyInfo")["RunCount"], "0");
}

TEST_F(SharedRunFile, TwoHostsLoseNoArchivedRun) {
  std::string steps;
  for (int load = 0; load < 60; ++load) steps += " load register pause-up-to-us=10000 unload";
  IniSection seen = RunFile("RunRockeyInfo");
  std::atomic<int> running = 2;
  const auto host = [&] {
    EXPECT_EQ(RunHost(steps), 0);
    --running;
  };
  const std::jthread hosts[] = {std::jthread(host), std::jthread(host)};
  for (bool goOn = true; goOn; Sleep(5)) {
    goOn = running > 0;
    const OwnedHandle file = Hold(FILE_SHARE_READ);
    if (!file) continue;
    IniSection now = RunFile("RunRockeyInfo");
    ASSERT_GE(std::atoi(now["RunCount"].c_str()), std::stoi(seen["RunCount"]));
    seen.erase("RunCount");
    ASSERT_TRUE(std::includes(now.begin(), now.end(), seen.begin(), seen.end()));
    seen = now;
  }
  EXPECT_GT(std::stoi(seen["RunCount"]), 51);
}

TEST_F(SharedRunFile, ARunArchivedDuringAnotherHostsReportStays) {
  Configure(Url("/gated"), kDeadUrl);
  const auto library = Load();
  library->SetConfigInfoPath(Path("config.ini"));
  library->RegUserInfo(1, 2, "reporting", 9);
  ASSERT_TRUE(Eventually([&] { return !Requests().empty(); }));
  ASSERT_EQ(RunHost("load register sleep-ms=500 unload load register unload"), 0);
  Write("service/gate-open", "");
  library->Section_Begin();
  EXPECT_THAT(RunFile("RunRockeyInfo"),
              IsSupersetOf(IniSection{{"RunCount", "52"}, {"Ver52", "1.0"}}));
  library->Section_End();
}

TEST_F(SharedRunFile, AKilledHostsDraftIsClearedAway) {
  Write("rockeyInfo.ini.draft", "[RunRockeyInfo]\r\nRunC");
  EXPECT_EQ(RunHost("load register unload"), 0);
  ExpectOneWholeRunAfterTheEarlierOne();
  EXPECT_FALSE(Exists("rockeyInfo.ini.draft"));
}

TEST_F(SharedRunFile, KeepsItsRights) {
  for (const std::string mode : {"600", "666"}) {
    ArchiveWithEndedRun(50);
    Shell("chmod " + mode + " rockeyInfo.ini");
    const std::string before = RightsOf(SystemPath("rockeyInfo.ini"));
    EXPECT_EQ(RunHost("load register unload"), 0);
    ExpectOneWholeRunAfterTheEarlierOne();
    EXPECT_EQ(RightsOf(SystemPath("rockeyInfo.ini")), before);
  }
}

TEST_F(SharedRunFile, IsWrittenInAReadOnlyFolder) {
  Write("host.out", "");
  const std::string before = Read("rockeyInfo.ini");
  ASSERT_EQ(RunHost("load unload", "chmod a-w ."), 0) << "Wine is up before the limit is set";
  // Room for a part of what the record adds.
  const std::string limit = "prlimit --pid $$ --fsize=" + std::to_string(before.size() + 20);
  EXPECT_EQ(RunHost("load register unload", "trap '' XFSZ; " + limit), 0);
  EXPECT_EQ(Read("rockeyInfo.ini"), before);

  const auto library = Load();
  library->RegUserInfo(7, 8, "1.0", 3);
  AwaitFirstRecord(*library);
  library->SetUseRockeyInfo("short");
  const std::string shorter = Read("rockeyInfo.ini");
  library->SetUseRockeyInfo("a text that makes the file longer");
  EXPECT_EQ(RunFile("CurRun")["RockeyInfo"], "a text that makes the file longer");
  library->SetUseRockeyInfo("short");
  EXPECT_EQ(Read("rockeyInfo.ini"), shorter);
  EXPECT_EQ(RunFile("RunRockeyInfo")["Ver51"], "last");
}

}  // namespace
