#include <atomic>

#include "frame/app.h"
#include "platform/mfc/array.h"
#include "support/sandbox.h"

namespace {

using Frame = Hosted;

std::string LocalStamp() {
  const time_t now = time(nullptr);
  const tm local = *localtime(&now);
  char stamp[64];
  snprintf(stamp, sizeof stamp, "%d.%d.%d %d:%d:%d", local.tm_year + 1900, local.tm_mon + 1,
           local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return stamp;
}

TEST_F(Frame, TheConfigurationPathIsLoggedBesideTheLibrary) {
  const auto library = Load();
  std::string stamp;
  do {
    Write("error.log", "");
    stamp = LocalStamp();
    EXPECT_EQ(library->SetConfigInfoPath("C:\\" JIN "%s.ini"), 0);
    EXPECT_EQ(library->SetConfigInfoPath(nullptr), 0);
  } while (stamp != LocalStamp());
  EXPECT_EQ(Read("error.log"), stamp + "...C:\\" JIN "%s.ini,1 \r\n" + stamp + "...,1 \r\n");
}

TEST_F(Frame, TheLibraryFindsItsFolderAfterTheHostHasLeftIt) {
  EXPECT_EQ(RunHost("load leave-folder use unload"), 0);
  EXPECT_THAT(Log(), testing::Contains("./config.ini,1"));
}

TEST_F(Frame, TheLockIsReentrantAndExcludesOtherThreads) {
  const auto library = Load();
  std::atomic<bool> entered = false;
  library->Section_Begin();
  library->Section_Begin();
  std::thread other([&] {
    library->Section_Begin();
    entered = true;
    library->Section_End();
  });
  library->Section_End();
  // These do not wait for the lock.
  std::thread([&] { library->SetSoftInfo("a", nullptr, nullptr); }).join();
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(entered);
  library->Section_End();
  other.join();
  EXPECT_TRUE(entered);
}

// The remaining exports show nothing to a host, so they are called inside this program.

TEST(FrameExports, TheWindowHandleIsWidenedWithItsSign) {
  EXPECT_EQ(SetMainHwnd(-2), 0);
  EXPECT_EQ(reinterpret_cast<intptr_t>(g_pMainWnd.load()->m_hWnd.load()), -2);
  SetMainHwnd(0);
  EXPECT_EQ(g_pMainWnd, nullptr);
}

TEST(FrameExports, MemoryIsReleasedAsItWasAllocated) {
  bool destroyed = false;
  struct Watched : CStringArray {
    explicit Watched(bool& flag) : m_flag(flag) {}
    ~Watched() override { m_flag = true; }
    bool& m_flag;
  };
  EXPECT_EQ(DeleteMemStringArray(new Watched(destroyed)), 0);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(DeleteMem(new char[8]), 0);
  EXPECT_EQ(DeleteMem(nullptr), 0);
  EXPECT_EQ(DeleteMemStringArray(nullptr), 0);
}

}  // namespace
