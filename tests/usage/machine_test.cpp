#include "support/adapters.h"
#include "support/sandbox.h"
#include "usage/current_time.h"
#include "usage/mac_address.h"

namespace {

TEST(Machine, ListsTheAddressesOfTheFirstFourAdapters) {
  const std::string longest = "FF:FF:FF:FF:FF:FF:FF:FF";
  const std::pair<Addresses, std::string> cases[] = {
      {{{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}}, "00:1A:2B:3C:4D:5E"},
      {{{}, {1, 2}, {3}, {4}, {5}}, "01:02#03#04"},
      {Addresses(5, std::vector<BYTE>(8, 0xFF)),
       longest + "#" + longest + "#" + longest + "#" + longest},
      {{{}}, ""},
      {{}, ""},
  };
  for (const auto& [addresses, expected] : cases) {
    const auto adapters = FakeAdapters(addresses);
    char list[kMacAddressListSize] = {};
    EXPECT_EQ(GetMacAddressList(list), expected.empty() ? -1 : static_cast<int>(expected.size()));
    EXPECT_EQ(list, expected);
  }
}

TEST(Machine, TheTimeStaysTrueAfter2038) {
  // 2040-01-01 00:00:00.123 UTC
  const Fake clock(seam::GetSystemTimeAsFileTime, [](FILETIME* now) {
    constexpr uint64_t kTicks = 138'534'624'001'230'000;
    *now = {static_cast<DWORD>(kTicks), static_cast<DWORD>(kTicks >> 32)};
  });
  EXPECT_EQ(GetCurrentTimeMs(), 2'208'988'800'123);
}

}  // namespace
