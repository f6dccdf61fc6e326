#include "common/strings.h"

#include <climits>

#include "common/hex.h"
#include "common/split.h"
#include "support/sandbox.h"

namespace {

template <typename List>
Texts TextsOf(const List& list) {
  Texts texts;
  for (const CString& text : list) texts.push_back(text.GetString());
  return texts;
}

TEST(Split, DropsOnlyAnEmptyLastPiece) {
  const struct {
    const char *text, *separator;
    Texts pieces;
  } cases[] = {
      {"a|b|c", "|", {"a", "b", "c"}},
      {"a||b|", "|", {"a", "", "b"}},
      {"|a", "|", {"", "a"}},
      {"|", "|", {""}},
      {"", "|", {""}},
      {"a|||b", "||", {"a", "|b"}},
      {"a|b", "", {"a|b"}},
      {DONG "|" DONG "x", "|", {DONG, DONG "x"}},
      {JIN "\\" JIN, "\\", {JIN, JIN}},
      {"a|\x96", "|", {"a", "\x96"}},
  };
  CStringArray array;
  Texts vector;
  for (const auto& [text, separator, pieces] : cases) {
    SplitString(text, array, separator);
    EXPECT_EQ(TextsOf(array), pieces) << text;
    SplitStringToVector(text, vector, separator);
    EXPECT_EQ(vector, pieces) << text;
    if (std::strlen(separator) > 1) continue;
    SplitStringByChar(text, array, *separator);
    EXPECT_EQ(TextsOf(array), pieces) << text;
    SplitStringByCharToVector(text, vector, *separator);
    EXPECT_EQ(vector, pieces) << text;
  }
}

TEST(Split, AppendingKeepsEarlierEntriesAndAnEmptyLastPiece) {
  CStringArray array;
  array.Add("old");
  EXPECT_EQ(SplitStringAppend("", "|", array), 0);
  EXPECT_EQ(SplitStringAppend("a|" DONG "|", "|", array), 1);
  EXPECT_THAT(TextsOf(array), ElementsAre("old", "a", DONG, ""));

  std::vector<CString> vector = {"old"};
  EXPECT_EQ(SplitStringAppendToVector("abc", "|", vector), 1);
  EXPECT_THAT(TextsOf(vector), ElementsAre("old", "abc"));
}

TEST(Strings, CaseFoldingSparesSecondBytes) {
  EXPECT_EQ(CString("aB" DONG).CompareNoCase("Ab" DONG), 0);
  EXPECT_NE(CString("\x81\x41").CompareNoCase("\x81\x61"), 0);
}

TEST(Strings, CopiesComparesAndClears) {
  EXPECT_EQ(Take(CloneString("abc")), "abc");
  EXPECT_EQ(Take(CopyToNewString(nullptr)), "");
  EXPECT_EQ(IsSameString("abc", "abc"), 1);
  EXPECT_EQ(IsSameString("abc", "ABC"), 0);
  std::string block(25, 'x');
  EXPECT_EQ(ZeroFill24(block.data()), block.data());
  EXPECT_EQ(block, std::string(24, '\0') + "x");
}

TEST(Strings, NumbersAreReadLenientlyAndNeverOverflow) {
  const std::pair<const char*, int> decimal[] = {
      {" 09x", 9}, {"-3", -3}, {"error", 0}, {"4294967305", INT_MAX}, {"-99999999999", INT_MIN}};
  for (const auto& [text, value] : decimal) EXPECT_EQ(ParseInt(text), value) << text;

  const std::pair<const char*, uint32_t> hex[] = {
      {"0x1A", 26}, {"0", 0}, {"ab1f", 31}, {"0x1G", 16}, {"0x123456789", 0x23456789}};
  for (const auto& [text, value] : hex) EXPECT_EQ(HexTextToNumber(text), value) << text;
}

}  // namespace
