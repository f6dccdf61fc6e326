#include "common/ini.h"

#include "common/file_status.h"
#include "support/sandbox.h"

namespace {

class Ini : public Sandbox {
 protected:
  IniText Text() const { return {Read("a.ini")}; }

  const CString m_path = Path("a.ini");
};

TEST_F(Ini, AMissingFileIsNeitherReadNorCreated) {
  CString value = "before";
  EXPECT_FALSE(ReadIniString("S", "k", value, m_path));
  EXPECT_EQ(value, "before");
  EXPECT_FALSE(WriteIniString("S", "k", "v", m_path));
  EXPECT_FALSE(Exists("a.ini"));
  EXPECT_FALSE(FileExists(Path()));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(Ini, ReadsByTheRulesOfWindows) {
  Write("a.ini",
        "[Other]\nonly=there\n[ Main ]\r\n  Plain = a b \nquoted=\" x \"\r\nempty=\n"
        ";hidden=1\nword=error\nequals=a=b\nplain=second\nchinese=" JIN DONG "\nlong=" +
            std::string(1200, 'x'));
  const std::pair<const char*, std::string> cases[] = {
      {"PLAIN", "a b"},  {"quoted", " x "},     {"empty", ""},
      {"equals", "a=b"}, {"chinese", JIN DONG}, {"long", std::string(999, 'x')},
      {"word", "error"}, {"only", "error"},     {"hidden", "error"},
  };
  for (const auto& [key, expected] : cases) {
    CString value;
    EXPECT_EQ(ReadIniString("main", key, value, m_path), expected != "error") << key;
    EXPECT_EQ(value.GetString(), expected) << key;
    value.Empty();
    EXPECT_EQ(ReadIniString("main", key, value, Text()), expected != "error") << key;
    EXPECT_EQ(value.GetString(), expected) << key;
  }
}

TEST_F(Ini, WritesKeepTheOtherLines) {
  Write("a.ini", "[A]\n;note\nKey=1\nlast=2\n[B]\nKey=3\n");
  IniText text = Text();
  const char* const writes[][3] = {{"a", "KEY", JIN}, {"A", "new", ""}, {"C", "k", "v"}};
  for (const auto& [section, key, value] : writes) {
    EXPECT_TRUE(WriteIniString(section, key, value, m_path));
    WriteIniString(section, key, value, text);
  }
  EXPECT_EQ(text.bytes, Read("a.ini"));
  EXPECT_EQ(Read("a.ini"),
            "[A]\r\n;note\r\nKey=" JIN "\r\nlast=2\r\nnew=\r\n[B]\r\nKey=3\r\n[C]\r\nk=v\r\n");
  EXPECT_EQ(Shell("test \"$(ls)\" = a.ini"), 0);
}

TEST_F(Ini, LineEndsInAValueForgeNothing) {
  Write("a.ini", "");
  EXPECT_TRUE(WriteIniString("A", "k", "1\r\n[B]\nx=2", m_path));
  EXPECT_EQ(Read("a.ini"), "[A]\r\nk=1  [B] x=2\r\n");
  EXPECT_TRUE(WriteIniString("A", "k", "\x96\nx=2", m_path));
  EXPECT_THAT(ReadIniKeys("A", Text()), ElementsAre("k"));
}

TEST_F(Ini, ListsEveryKeyOfALargeSection) {
  std::string text = "[A]\n";
  for (int i = 0; i < 5000; ++i) text += "key" + std::to_string(i) + "=v\n";
  Write("a.ini", text + "[B]\nother=v\n");
  const std::vector<CString> keys = ReadIniKeys("A", Text());
  ASSERT_EQ(keys.size(), 5000u);
  EXPECT_EQ(keys.back(), "key4999");
}

}  // namespace
