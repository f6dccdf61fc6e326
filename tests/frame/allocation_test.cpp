// A program of its own, because it replaces the allocator.
#include "common/lock.h"
#include "common/module_path.h"
#include "support/peer.h"
#include "support/served.h"
#include "usage/net_check_info_ctrl.h"

namespace {

// While a thread has a shortage, its allocations succeed until none is left.
struct Shortage {
  int left;
  bool lasts;
  bool struck = false;
};
thread_local Shortage* g_shortage = nullptr;
thread_local size_t g_bytesAskedFor = 0;

void* Allocate(size_t size) {
  g_bytesAskedFor += size;
  if (Shortage* shortage = g_shortage) {
    if (shortage->left-- == 0 || (shortage->struck && shortage->lasts)) {
      shortage->struck = true;
      return nullptr;
    }
  }
  return std::malloc(std::max<size_t>(size, 1));
}

class Allocation : public Served {
 protected:
  Allocation() {
    g_strDllFilePath = Path(kLibraryName);
    g_bRunRecordThreadStarted = true;
    Configure(Url(), Url(), "UpdateNetUrl=" + Url());
    SetConfigInfoPath(Path("config.ini"));
  }

  // Lets each allocation of `call` fail in turn, alone and with all that follow it. The result has
  // to be 0 or `failure`, and 0 when nothing failed.
  void FailEachAllocation(int failure, const std::function<int()>& call) {
    for (const bool lasts : {false, true}) {
      for (int allowed = 0;; ++allowed) {
        Shortage shortage{allowed, lasts};
        int result = -99;
        g_shortage = &shortage;
        try {
          result = call();
        } catch (...) {
        }
        g_shortage = nullptr;
        ASSERT_THAT(result, testing::AnyOf(0, shortage.struck ? failure : 0)) << allowed;
        ASSERT_TRUE(LockIsFree());
        if (shortage.struck) continue;
        EXPECT_GT(allowed, 0);
        break;
      }
    }
  }

  static bool LockIsFree() {
    bool isFree = false;
    std::thread([&] {
      isFree = TryEnterCriticalSection(&g_csGlobal);
      if (isFree) LeaveCriticalSection(&g_csGlobal);
    }).join();
    return isFree;
  }
};

TEST_F(Allocation, NoFailureEscapesTheSetters) {
  const char text[] = "a text too long to fit into a string object";
  FailEachAllocation(0, [&] { return SetConfigInfoPath(text); });
  FailEachAllocation(0, [&] { return SetSoftInfo(text, nullptr, text); });
  FailEachAllocation(0, [&] { return RegUserInfo(1, 2, text, sizeof text); });
  g_NetCheckInfoCtrl.RecordRun();
  FailEachAllocation(0, [&] { return SetUseRockeyInfo(text); });
}

TEST_F(Allocation, TheCodecGivesSixAndLeavesItsOutputs) {
  const std::string in =
      peer::AesEncrypt(peer::DateKey(), peer::ToBase64(peer::WebSide().Encrypt(RandomBytes(300))));
  for (const auto function : {DoQXWebEncode, DoQXWebDecode}) {
    OutputOf([&] {
      FailEachAllocation(6, [&] {
        unsigned char out[4096] = {};
        unsigned int length = 0;
        const int result = function(BytesOf(in), in.size(), out, &length);
        return (length != 0) == (result == 0) ? result : -1;
      });
    });
  }
}

TEST_F(Allocation, TheServerDateGivesFour) {
  Answer("<ServerTime>2011-01-03 and a time of some length</ServerTime>");
  FailEachAllocation(4, [] {
    int days = -7;
    const int result = GetServerTime(&days);
    return days == (result == 0 ? 2 : -7) ? result : -1;
  });
}

TEST_F(Allocation, ReadingTheDateTakesMemoryOfTheAnswersOrder) {
  constexpr size_t kLength = 1'000'000;
  for (const char separator : {' ', '-'}) {
    Answer("<ServerTime>2011-01-03" + std::string(kLength, separator) + "</ServerTime>");
    g_bytesAskedFor = 0;
    int days;
    EXPECT_EQ(GetServerTime(&days), separator == ' ' ? 0 : 5);
    EXPECT_LT(g_bytesAskedFor, 10 * kLength);
  }
}

}  // namespace

void* operator new(size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
