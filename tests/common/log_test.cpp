#include "common/log.h"

#include "platform/mfc/file.h"
#include "support/sandbox.h"

namespace {

using Logging = Sandbox;

TEST_F(Logging, AppendsMessagesAsTheyAre) {
  EXPECT_EQ(WriteLog("100%s", 0xFFFFFFFF), 1);
  EXPECT_EQ(WriteLog("", 0), 1);
  EXPECT_THAT(Log(), ElementsAre("100%s,4294967295", ",0"));
}

TEST_F(Logging, ALostLineGivesZero) {
  Write("error.log", "before");
  {
    CFile reader;
    ASSERT_TRUE(reader.Open(Path("error.log"), CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(WriteLog("held", 1), 0);
  }
  const Fake failingSeek(seam::SetFilePointerEx, [](auto...) { return FALSE; });
  EXPECT_EQ(WriteLog("thrown", 1), 0);
  EXPECT_EQ(Read("error.log"), "before");
}

TEST_F(Logging, FolderAndNameCanBeSet) {
  EXPECT_EQ(GetLogFolder(), Path() + "\\");
  Write("sub/other.log", "");
  SetLogFolder(Path("sub"));
  SetLogFileName("other.log");
  WriteLog("there", 1);
  SetLogFolder("");
  SetLogFileName("error.log");
  EXPECT_THAT(Read("sub/other.log"), testing::EndsWith("...there,1 \r\n"));
}

}  // namespace
