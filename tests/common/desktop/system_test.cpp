// The small routines over the system.
#include <atomic>

#include "common/desktop/clipboard.h"
#include "common/desktop/debug_output.h"
#include "common/desktop/queue_timer.h"
#include "common/desktop/resource_handle_switch.h"
#include "common/desktop/text_size.h"
#include "common/desktop/windows_version.h"
#include "support/message_boxes.h"
#include "support/sandbox.h"

namespace {

// One test, because under Wine all test processes share one clipboard.
TEST(Clipboard, GivesTextBackAndReportsEachFailure) {
  CString text;
  for (const char* placed : {"", "a" JIN "\r\n"}) {
    EXPECT_NE(SetClipboardText(nullptr, placed), 0);
    EXPECT_NE(GetClipboardText(nullptr, text), 0);
    EXPECT_EQ(text, placed);
  }
  {
    const Fake busy(seam::OpenClipboard, [](HWND) { return FALSE; });
    EXPECT_EQ(SetClipboardText(nullptr, "new"), 0);
    EXPECT_EQ(GetClipboardText(nullptr, text), 0);
    EXPECT_EQ(text, "");
  }
  const Fake refusing(seam::SetClipboardData, [](UINT, HANDLE) { return nullptr; });
  EXPECT_EQ(SetClipboardText(nullptr, "new"), 0);
  EXPECT_NE(GetClipboardText(nullptr, text), 0) << "the clipboard was closed again";
  EXPECT_EQ(text, "");
}

TEST(WindowsVersion, EachVersionHasItsName) {
  struct Version {
    DWORD platform, major, minor;
    char edition;
    BYTE product;
    const char* name;
  };
  const Version versions[] = {
      {0, 3, 1, 0, 0, "Microsoft Win32s "},
      {1, 4, 0, 'A', 0, "Microsoft Windows 95 "},
      {1, 4, 0, 'B', 0, "Microsoft Windows 95 OSR2 "},
      {1, 4, 10, 'B', 0, "Microsoft Windows 98 "},
      {1, 4, 10, 'A', 0, "Microsoft Windows 98 SE "},
      {1, 4, 90, 0, 0, "Microsoft Windows Me "},
      {1, 4, 20, 0, 0, "unchanged"},
      {2, 3, 51, 0, 1, "Microsoft Windows NT "},
      {2, 5, 0, 0, 1, "Microsoft Windows 2000 "},
      {2, 5, 1, 0, 1, "Microsoft Windows XP "},
      {2, 5, 2, 0, 1, "unchanged"},
      {2, 6, 0, 0, 1, "Windows Vista "},
      {2, 6, 0, 0, 3, "Windows Server 2008 "},
      {2, 6, 1, 0, 1, "Windows 7 "},
      {2, 6, 1, 0, 2, "Windows Server 2008 R2 "},
      {2, 6, 2, 0, 3, "Windows 8"},
      {2, 6, 3, 0, 1, "Windows 8.1"},
      {2, 10, 0, 0, 1, "Windows 10"},
      {3, 10, 0, 0, 1, "unchanged"},
  };
  for (const Version& version : versions) {
    // Before Windows 2000 the system knew only the smaller structure.
    const Fake system(seam::GetVersionExA, [&](OSVERSIONINFOA* out) {
      const bool isExtended = out->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXA);
      if (isExtended && version.major < 5) return FALSE;
      if (isExtended) reinterpret_cast<OSVERSIONINFOEXA*>(out)->wProductType = version.product;
      out->dwPlatformId = version.platform;
      out->dwMajorVersion = version.major;
      out->dwMinorVersion = version.minor;
      out->szCSDVersion[1] = version.edition;
      return TRUE;
    });
    CString name = "unchanged";
    EXPECT_EQ(GetWindowsVersionName(name), 1);
    EXPECT_EQ(name, version.name);
    EXPECT_EQ(IsBeforeVista(), version.major < 6);
  }
}

TEST(WindowsVersion, OnlyWindowsHasOne) {
  CString name;
  EXPECT_EQ(GetWindowsVersionName(name), kOnWindows);
  EXPECT_EQ(name.Find("Windows") >= 0, kOnWindows);
  EXPECT_EQ(IsBeforeVista(), !kOnWindows);
}

TEST(TextSize, AFailureLeavesTheOutputs) {
  CDC withoutContext;
  int width = -1, height = -1;
  EXPECT_EQ(GetTextSize(nullptr, "text", &width, &height), 0);
  EXPECT_EQ(GetTextSize(&withoutContext, "text", &width, &height), 0);
  EXPECT_EQ(width, -1);
  EXPECT_EQ(height, -1);
}

TEST(ResourceHandleSwitch, NestedSwitchesRestoreInReverse) {
  const HINSTANCE& current = AfxGetModuleState()->m_hCurrentResourceHandle;
  const auto outer = reinterpret_cast<HINSTANCE>(8);
  {
    const CResourceHandleSwitch first(outer);
    {
      const CResourceHandleSwitch second(nullptr);
      EXPECT_EQ(current, nullptr);
    }
    EXPECT_EQ(current, outer);
  }
  EXPECT_EQ(current, AfxGetApp()->m_hInstance);
}

using Counter = std::atomic<int>;

void Count(void* counter, BOOLEAN) { ++*static_cast<Counter*>(counter); }

TEST(QueueTimer, CallsAfterTheDueTimeAndThenEveryPeriod) {
  Counter periodic = 0, once = 0, notDue = 0;
  const CQueueTimer timers[] = {
      {Count, 10, 0, &periodic}, {Count, 0, 1, &once}, {Count, 1, 200000, &notDue}};
  EXPECT_TRUE(Eventually([&] { return periodic >= 5 && once > 0; }));
  EXPECT_EQ(once, 1);
  EXPECT_EQ(notDue, 0);
}

TEST(QueueTimer, DestructionWaitsForTheRunningCallback) {
  Counter steps = 0;
  {
    const CQueueTimer timer(
        [](void* counter, BOOLEAN) {
          Count(counter, TRUE);
          Sleep(300);
          Count(counter, TRUE);
        },
        0, 0, &steps);
    ASSERT_TRUE(Eventually([&] { return steps > 0; }));
  }
  EXPECT_EQ(steps, 2);
}

TEST(QueueTimer, FailuresAreShownWithTheirCodes) {
  const Fake failing(seam::CreateTimerQueueTimer, [](auto...) {
    SetLastError(0xFFFFFFFE);
    return FALSE;
  });
  EXPECT_THAT(
      MessageBoxesOf([] { CQueueTimer(Count, 0, 0, nullptr); }),
      ElementsAre("CreateTimerQueue失败,错误代码: -2", "DeleteTimerQueue失败,错误代码: 87"));
}

TEST(DebugOutput, TracesAreCutToFitTheirLineEnd) {
  Texts output;
  const Fake debugger(seam::OutputDebugStringA, [&](const char* text) { output.push_back(text); });
  DebugTrace("%d and %s", 1, "two");
  DebugTrace("%s", std::string(3000, 'x').c_str());
  EXPECT_THAT(output, ElementsAre("1 and two\r\n", std::string(1997, 'x') + "\r\n"));
}

}  // namespace
