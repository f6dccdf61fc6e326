#include "platform/mfc/file.h"

#include "support/sandbox.h"

namespace {

using Files = Sandbox;

TEST_F(Files, ARefusedOpenTruncatesNothing) {
  Write("a", "content");
  CFile reader, second, writer;
  ASSERT_TRUE(reader.Open(Path("a"), CFile::modeRead | CFile::shareDenyNone));
  EXPECT_TRUE(second.Open(Path("a"), CFile::modeRead | CFile::shareDenyNone));
  EXPECT_FALSE(writer.Open(Path("a"), CFile::modeCreate | CFile::modeWrite));
  EXPECT_EQ(Read("a"), "content");

  reader.Close();
  second.Close();
  ASSERT_TRUE(writer.Open(Path("a"), CFile::modeCreate | CFile::modeWrite));
  EXPECT_EQ(writer.GetLength(), 0u);
  EXPECT_FALSE(reader.Open(Path("a"), CFile::modeRead | CFile::shareDenyNone));
}

TEST_F(Files, FailuresOnAnOpenFileAreThrown) {
  Write("a", "content");
  CFile file;
  EXPECT_FALSE(file.Open(Path(), CFile::modeRead));
  ASSERT_TRUE(file.Open(Path("a"), CFile::modeRead));
  EXPECT_THROW(file.Write("x", 1), CFileException);
}

}  // namespace
