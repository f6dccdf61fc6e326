// What only the DLL has to get right.
#include <atomic>

#include "common/desktop/text_size.h"
#include "common/draft_file.h"
#include "support/sandbox.h"

namespace {

using Windows = Hosted;

// Runs `work` as a DllMain runs.
void UnderTheLoadersLock(const std::function<void()>& work) {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  const auto lock =
      reinterpret_cast<LONG (*)(ULONG, ULONG*, ULONG_PTR*)>(FindSymbol(ntdll, "LdrLockLoaderLock"));
  const auto unlock =
      reinterpret_cast<LONG (*)(ULONG, ULONG_PTR)>(FindSymbol(ntdll, "LdrUnlockLoaderLock"));
  ULONG_PTR cookie;
  ASSERT_EQ(lock(0, nullptr, &cookie), 0);
  work();
  unlock(0, cookie);
}

TEST_F(Windows, TheCodePageIsTheChineseOne) { EXPECT_EQ(GetACP(), 936u); }

TEST_F(Windows, ExportsHaveTheirNamesAndOrdinals) {
  const std::map<int, const char*> exports = {
      {3, "DeleteMem"},      {4, "SetSoftInfo"},           {5, "SetConfigInfoPath"},
      {7, "DoQXWebEncode"},  {8, "DoQXWebDecode"},         {15, "GetServerTime"},
      {16, "RegUserInfo"},   {17, "DeleteMemStringArray"}, {19, "SetUseRockeyInfo"},
      {21, "Section_Begin"}, {22, "Section_End"},          {23, "SetMainHwnd"},
      {25, "gzipcompress"},  {26, "gzipdecompress"},
  };
  const auto library = Load();
  for (int ordinal = 1; ordinal < 1000; ++ordinal) {
    void* const function = FindSymbol(library->Handle(), MAKEINTRESOURCEA(ordinal));
    ASSERT_EQ(function != nullptr, exports.contains(ordinal)) << ordinal;
    if (!function) continue;
    EXPECT_EQ(function, FindSymbol(library->Handle(), exports.at(ordinal))) << ordinal;
  }
}

TEST_F(Windows, OnlySystemLibrariesAreImported) {
  Shell("x86_64-w64-mingw32-objdump -p Veltrank.dll | sed -n 's/.*DLL Name: //p' >imports");
  EXPECT_THAT(Read("imports"), testing::HasSubstr("KERNEL32.dll"));
  EXPECT_EQ(
      Shell("! grep -viE '^(advapi32|bcrypt|crypt32|gdi32|iphlpapi|kernel32|msvcrt|ntdll|user32|"
            "ws2_32).dll$' imports"),
      0);
}

TEST_F(Windows, TextIsMeasuredOnARealDeviceContext) {
  CDC dc{CreateCompatibleDC(nullptr)};
  int width = 0, height = 0, longer = 0;
  EXPECT_EQ(GetTextSize(&dc, "mmmm", &width, &height), 1);
  EXPECT_EQ(GetTextSize(&dc, "mmmmmmmm", &longer, &height), 1);
  EXPECT_GT(height, 0);
  EXPECT_GT(longer, width);
  DeleteDC(dc.m_hAttribDC);
}

// As when a plug-in uses the library from its own DllMain: the recorder never gets to begin.
TEST_F(Windows, AWholeRunUnderTheLoadersLockDoesNotHang) {
  UnderTheLoadersLock([&] { Load()->RegUserInfo(1, 2, "1.0", 3); });
  EXPECT_FALSE(IsLibraryLoaded());
  EXPECT_EQ(RunFile("CurRun")["RunMode"], "0");
  // New threads, and the library, still work.
  std::thread([&] { Load()->RegUserInfo(1, 2, "2.0", 3); }).join();
  EXPECT_EQ(RunFile("CurRun")["Ver"], "2.0");
}

// A stand-in waits for the lock in the plug-in's place, so that a deadlock ends with the test's
// patience. Both threads have to begin before the loader's lock is taken.
TEST_F(Windows, APlugInsDllMainGetsTheLockDuringTheFirstRegistration) {
  const auto library = Load();
  std::atomic<int> begun = 0, turn = 0;
  const auto at = [&](int step, std::function<void()> call) {
    return std::jthread([&, step, call] {
      ++begun;
      while (turn < step) Sleep(1);
      call();
    });
  };
  std::atomic<bool> gotLock = false;
  const std::jthread host = at(1, [&] { library->RegUserInfo(1, 2, "1.0", 3); });
  const std::jthread standIn = at(2, [&] {
    library->Section_Begin();
    gotLock = true;
    library->Section_End();
  });
  while (begun < 2) Sleep(1);
  UnderTheLoadersLock([&] {
    turn = 1;
    Sleep(300);
    turn = 2;
    ASSERT_TRUE(Eventually([&] { return gotLock.load(); }));
    library->SetConfigInfoPath("config.ini");
  });
}

// The second host is about to rename its draft, and for that has had to close the file.
TEST_F(Windows, AnotherHostsOpenDraftKeepsARecordOut) {
  Write("rockeyInfo.ini", "");
  CDraftFile draft(Path("rockeyInfo.ini"));
  ASSERT_TRUE(draft.CreateAt(Path("rockeyInfo.ini.draft")));
  Load()->RegUserInfo(1, 2, "1.0", 3);
  EXPECT_EQ(Read("rockeyInfo.ini"), "");
  EXPECT_TRUE(draft.Commit());
}

}  // namespace
