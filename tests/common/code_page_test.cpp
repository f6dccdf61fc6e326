#include "common/code_page.h"

#include "platform/owned.h"
#include "support/sandbox.h"

namespace {

using Wide = std::basic_string<WCHAR>;

TEST(CodePage, ConvertsBetweenTheThreeEncodings) {
  const Wide wide = {'a', 0x4E2D, 0x6771, 0x9326};
  const char ansi[] = "a\xD6\xD0" DONG JIN;
  EXPECT_EQ(std::unique_ptr<WCHAR[]>(AnsiToWide(ansi)).get(), wide);
  EXPECT_EQ((Owned<WCHAR, std::free>(Utf8ToWide("a中東錦")).get()), wide);
  EXPECT_EQ(Take(UnicodeToAnsi(wide.c_str())), ansi);
  EXPECT_EQ(Take(WideToUtf8(wide.c_str())), "a中東錦");
  EXPECT_EQ(Take(AnsiToUtf8(ansi)), "a中東錦");
  EXPECT_EQ(Take(AnsiToUtf8("")), "");
  EXPECT_EQ(Take(WideToAnsi(nullptr)), "");
}

TEST(CodePage, LongTextsKeepEveryCharacter) {
  std::string utf8 = "中";
  Wide wide = {0x4E2D};
  for (int i = 0; i < 500; ++i) {
    utf8 += "😀";
    wide += {0xD83D, 0xDE00};
  }
  EXPECT_EQ((Owned<WCHAR, std::free>(Utf8ToWide(utf8.c_str())).get()), wide);
  EXPECT_EQ(Take(WideToUtf8(wide.c_str())), utf8);
}

TEST(CodePage, WhatCannotBeShownBecomesTheDefaultCharacter) {
  EXPECT_EQ(Take(WideToAnsi(Wide{'a', 0xD55C, 'b'}.c_str())), "a?b");
  EXPECT_EQ(Take(WideToUtf8(Wide{0xD800, 'b'}.c_str())), "\uFFFDb");
}

TEST(CodePage, CallersBuffersAreNeverOverrun) {
  WCHAR wide[6];
  EXPECT_EQ(MultiByteToWideBuffer(wide, "hello", 5, CP_ACP), nullptr);
  EXPECT_EQ(MultiByteToWideBuffer(wide, "hello", 0, CP_ACP), nullptr);
  EXPECT_EQ(MultiByteToWideBuffer(wide, nullptr, 6, CP_ACP), nullptr);
  ASSERT_EQ(MultiByteToWideBuffer(wide, "hell中", 6, CP_UTF8), wide);

  char narrow[7];
  EXPECT_EQ(WideToMultiByteBuffer(narrow, wide, 6, CP_ACP), nullptr);
  EXPECT_STREQ(WideToMultiByteBuffer(narrow, wide, 7, CP_ACP), "hell\xD6\xD0");
}

}  // namespace
