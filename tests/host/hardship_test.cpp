// The library in a host that is busy, killed, or cannot write.
#include "support/peer.h"
#include "support/served.h"

namespace {

using Hardship = Served;

TEST_F(Hardship, EightThreadsCallEveryExportWhileTheRecorderReports) {
  ArchiveWithEndedRun(20);
  Answer("<ServerTime>2011-01-03</ServerTime>");
  Configure(Url("/backup"), Url(), "UpdateNetUrl=" + Url());
  auto library = Load();
  const std::string message = peer::AesEncrypt(peer::DateKey(), "message");
  int guarded = 0;
  std::atomic<int> rounds = 0;

  const auto callEveryExport = [&](int thread) {
    const std::string text(20 + 10 * thread, 'a' + thread);
    library->SetConfigInfoPath(Path("config.ini"));
    library->RegUserInfo(thread, thread, text.data(), text.size());
    library->SetUseRockeyInfo(text.c_str());
    library->SetSoftInfo(text.c_str(), nullptr, text.c_str());
    library->SetMainHwnd(thread);
    library->DeleteMem(nullptr);
    library->DeleteMemStringArray(nullptr);
    int days = 0;
    EXPECT_EQ(library->GetServerTime(&days), 0);
    EXPECT_EQ(days, 2);

    unsigned char first[2048], second[sizeof first];
    unsigned int size = sizeof first, length = sizeof second;
    EXPECT_EQ(library->gzipcompress(BytesOf(text), text.size(), first, &size), 0);
    EXPECT_EQ(library->gzipdecompress(first, size, second, &length), 0);
    EXPECT_EQ(std::string(second, second + length), text);
    EXPECT_EQ(library->DoQXWebEncode(BytesOf(message), message.size(), first, &size), 0);
    library->DoQXWebDecode(first, size, second, &length);

    library->Section_Begin();
    ++guarded;
    const bool reported = RunFile("RunRockeyInfo")["RunCount"] == "0";
    library->Section_End();
    ++rounds;
    return reported;
  };
  OutputOf([&] {
    OnEightThreads(
        [&](int thread) { EXPECT_TRUE(Eventually([&] { return callEveryExport(thread); })); });
  });
  EXPECT_EQ(guarded, rounds);
  library.reset();
  IniSection run = RunFile("CurRun");
  const int thread = std::stoi(run["SoftId"]);
  EXPECT_EQ(run["Ver"], std::string(20 + 10 * thread, 'a' + thread));
}

TEST_F(Hardship, AHostKilledAtRandomMomentsLosesNoRun) {
  const std::string pause = kOnWindows ? "100000" : "4000";
  for (int round = 0; round < 30; ++round) {
    ArchiveWithEndedRun(20);
    const IniSection before = RunFile("RunRockeyInfo");
    ASSERT_EQ(RunHost("load register-only pause-up-to-us=" + pause + " kill"), kKilledStatus);

    IniSection after = RunFile("RunRockeyInfo");
    // The last run is either still current, or archived whole.
    const bool archived = after["RunCount"] == "21";
    ASSERT_EQ(archived ? after["EndTime21"] : RunFile("CurRun")["EndTime"], "400000");
    ASSERT_EQ(archived ? after["Ver21"] : RunFile("CurRun")["Ver"], "last");
    if (archived) after["RunCount"] = "20";
    ASSERT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));
  }
}

TEST_F(Hardship, AReadOnlyFolderLeavesTheHostRunning) {
  Write("host.out", "");
  EXPECT_EQ(RunHost("load use register sleep-ms=200 use unload", "chmod a-w ."), 0);
  EXPECT_FALSE(Exists("rockeyInfo.ini") || Exists("error.log"));
}

// A limit on the size of files makes the kernel refuse writes as a full disk does.
TEST_F(Hardship, AFullDiskLeavesTheHostRunningAndTheRunsIntact) {
  ArchiveWithEndedRun(20);
  Write("error.log", std::string(2000, '-'));
  const std::string before = Read("rockeyInfo.ini");
  ASSERT_EQ(RunHost("load unload"), 0) << "Wine is up before the limit is set";
  EXPECT_EQ(RunHost("load use register sleep-ms=200 use unload", "trap '' XFSZ; ulimit -f 2"), 0);
  EXPECT_EQ(Read("rockeyInfo.ini"), before);
  EXPECT_EQ(Shell("test \"$(ls rockeyInfo*)\" = rockeyInfo.ini"), 0);
}

}  // namespace
