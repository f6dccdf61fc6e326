#include "common/files/text_file.h"

#include "platform/mfc/file.h"
#include "support/sandbox.h"

namespace {

using TextFile = Sandbox;

TEST_F(TextFile, WritesAndAppendsBytesAsTheyAre) {
  EXPECT_EQ(AppendTextToFile(Path("a"), "a longer text"), 1);
  EXPECT_EQ(WriteTextFile(Path("a"), CString(JIN "\n\0cut"s)), 1);
  EXPECT_EQ(AppendTextToFile(Path("a"), "more"), 1);
  EXPECT_EQ(Read("a"), JIN "\nmore");

  CFile reader;
  reader.Open(Path("a"), CFile::modeRead | CFile::shareDenyNone);
  EXPECT_EQ(WriteTextFile(Path("a"), ""), 0);
  EXPECT_EQ(Read("a"), JIN "\nmore");
  const Fake failingSeek(seam::SetFilePointerEx, [](auto...) { return FALSE; });
  EXPECT_THROW(AppendTextToFile(Path("b"), "text"), CFileException);
}

TEST_F(TextFile, TheEncodingComesFromTheMarkOrTheContent) {
  const struct {
    const char *bytes, *any, *simple;
  } cases[] = {
      {"", "", ""},
      {"ff", "ff", "ff"},
      {"61620063", "6162", "6162"},
      {"d6d0e55c", "d6d0e55c", "d6d0e55c"},
      {"e4b8ad", "d6d0", "e4b8ad"},
      {"f09f9880", "f09f9880", "f09f9880"},
      {"efbbbfe4b8ad", "d6d0", "efbbbfe4b8ad"},
      {"efbbbf", "", "efbbbf"},
      {"fffe2d4e61", "d6d061", "d6d061"},
      {"fffe000061000000", "", ""},
      {"feff4e2d00610000ffff", "d6d061", "feff4e2d"},
      // U+4E2D, a value beyond Unicode, and one that takes two units. Then a cut unit.
      {"0000feff00004e2d0011004100010061", "d6d03f3f3f", ""},
      {"0000feff00004e", "d2bb", ""},
  };
  for (const auto& [bytes, any, simple] : cases) {
    Write("a", Unhex(bytes));
    CString text = "before";
    EXPECT_EQ(ReadTextFile(Path("a"), text), 1);
    EXPECT_EQ(text.GetString(), Unhex(any)) << bytes;
    EXPECT_EQ(ReadTextFileAnsiOrUtf16(Path("a"), text), 1);
    EXPECT_EQ(text.GetString(), Unhex(simple)) << bytes;
  }
}

TEST_F(TextFile, WhatCannotBeReadGivesZeroAndNoText) {
  Shell("truncate -s 2G huge");
  CFile writer;
  writer.Open(Path("held"), CFile::modeCreate | CFile::modeWrite);
  for (const char* name : {"missing", "", "huge", "held"}) {
    for (const auto read : {ReadTextFile, ReadTextFileAnsiOrUtf16}) {
      CString text = "before";
      EXPECT_EQ(read(Path(name), text), 0) << name;
      EXPECT_EQ(text, "");
    }
  }
}

TEST(IsUtf8, TestsOnlyTheShapeOfShortSequences) {
  for (const char* text : {"", "a中", "\xC0\x80", "\xED\xA0\x80"})
    EXPECT_TRUE(IsUtf8(text)) << text;
  for (const char* text : {"\xC3", "\x80", "\xE4\xB8", "\xC3z", "😀"}) {
    EXPECT_FALSE(IsUtf8(text)) << text;
  }
}

}  // namespace
