// What only the Linux build has to get right.
#include <dlfcn.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/files/file_copy.h"
#include "common/ini.h"
#include "platform/mfc/file.h"
#include "support/sandbox.h"
#include "usage/mac_address.h"

namespace {

using Posix = Hosted;

// Runs once, in the thread's next conversion.
thread_local const std::function<void()>* g_duringConversion = nullptr;

thread_local bool g_fileSystemHasLocks = true;

TEST_F(Posix, TheLibraryExportsItsFunctionsAndNothingElse) {
  Shell("nm -D --defined-only libVeltrank.so | cut -d' ' -f3 | sort | xargs >symbols");
  EXPECT_EQ(Read("symbols"),
            "DeleteMem DeleteMemStringArray DoQXWebDecode DoQXWebEncode GetServerTime RegUserInfo "
            "Section_Begin "
            "Section_End "
            "SetConfigInfoPath SetMainHwnd SetSoftInfo SetUseRockeyInfo gzipcompress "
            "gzipdecompress\n");
}

TEST_F(Posix, ShareModesHoldBetweenProcesses) {
  CFile file;
  ASSERT_TRUE(file.Open(Path("error.log"), CFile::modeCreate | CFile::modeWrite));
  EXPECT_EQ(RunHost("load use"), 0);
  EXPECT_EQ(Read("error.log"), "");
}

TEST_F(Posix, ACopyOntoItselfLosesNothingWhereThereAreNoLocks) {
  Write("a", "content");
  Shell("ln a hard; ln -s a soft");
  g_fileSystemHasLocks = false;
  for (const std::string name : {"a", "hard", "soft", "other"}) {
    CString target = Path(name);
    EXPECT_EQ(CopyFileWithPolicy(Path("a"), target, 0), name == "other") << name;
    EXPECT_EQ(Read("a"), "content");
  }
  g_fileSystemHasLocks = true;
}

TEST_F(Posix, ConcurrentIniWritersLoseNoKey) {
  Write("a.ini", "");
  const auto writeKeys = [&](const std::string& prefix) {
    for (int i = 0; i < 50; ++i) {
      while (!WriteIniString("S", (prefix + std::to_string(i)).c_str(), "v", Path("a.ini"))) {
      }
    }
  };
  std::thread other(writeKeys, "a");
  writeKeys("b");
  other.join();
  EXPECT_EQ(ReadIniKeys("S", {Read("a.ini")}).size(), 100u);
}

TEST_F(Posix, AnIniWriteKeepsLinkAndPermissions) {
  Shell("touch real.ini && chmod 640 real.ini && ln -s real.ini link.ini");
  EXPECT_TRUE(WriteIniString("S", "k", "v", Path("link.ini")));
  EXPECT_EQ(Shell("test -L link.ini && grep -q k=v real.ini && stat -c %a real.ini | grep -q 640"),
            0);
}

TEST_F(Posix, AdaptersAreTheKernelsWithoutLoopback) {
  Shell("cat /sys/class/net/*/address | tr a-f A-F >addresses");
  char list[kMacAddressListSize];
  if (GetMacAddressList(list) < 0) GTEST_SKIP() << "this machine has no adapter";
  EXPECT_THAT(Read("addresses"), testing::HasSubstr(std::string(list, std::strcspn(list, "#"))));
  EXPECT_THAT(list, testing::Not(testing::StartsWith("00:00:00:00:00:00")));
}

TEST_F(Posix, TheRunFileKeepsItsOwnerAndItsLinks) {
  const char* const arrangements[] = {
      "touch rockeyInfo.ini; chmod 666 rockeyInfo.ini; chown 1234:5678 rockeyInfo.ini",
      "touch real; ln -s real rockeyInfo.ini"};
  for (const char* arrangement : arrangements) {
    const std::string describe = "stat -c '%F %a %u:%g' rockeyInfo.ini | sed 's/ empty//'";
    Shell("rm -f rockeyInfo.ini; "s + arrangement + "; " + describe + " >before");
    EXPECT_EQ(RunHost("load register unload"), 0);
    Shell(describe + " >after");
    EXPECT_EQ(Read("after"), Read("before"));
    EXPECT_EQ(RunFile("CurRun")["RunMode"], "0");
  }
}

TEST_F(Posix, AForkedChildEndsWithoutWritingOrWaiting) {
  auto library = Load();
  library->RegUserInfo(1, 2, "1.0", 3);
  const IniSection run = AwaitFirstRecord(*library);
  int status;
  const std::function<void()> forkAndEnd = [&] {
    const pid_t child = fork();
    if (child == 0) {
      alarm(10);
      library.reset();
      _exit(0);
    }
    waitpid(child, &status, 0);
  };
  for (const bool converterIsTaken : {false, true}) {
    status = -1;
    if (converterIsTaken) {
      g_duringConversion = &forkAndEnd;
      library->SetConfigInfoPath("a line for the log in the Chinese folder");
    } else {
      forkAndEnd();
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(RunFile("CurRun"), run);
  }
}

}  // namespace

// These stand in for the C library's, in the loaded library too.

extern "C" [[gnu::visibility("default")]] int flock(int file, int operation) noexcept {
  if (g_fileSystemHasLocks) return syscall(SYS_flock, file, operation);
  errno = ENOLCK;
  return -1;
}

extern "C" [[gnu::visibility("default")]] size_t iconv(iconv_t converter, char** in, size_t* inLeft,
                                                       char** out, size_t* outLeft) {
  static const auto real = reinterpret_cast<decltype(&iconv)>(dlsym(RTLD_NEXT, "iconv"));
  if (g_duringConversion) (*std::exchange(g_duringConversion, nullptr))();
  return real(converter, in, inLeft, out, outLeft);
}
