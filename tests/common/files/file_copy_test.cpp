#include "common/files/file_copy.h"

#include "common/files/file_list.h"
#include "support/message_boxes.h"
#include "support/sandbox.h"

namespace {

using testing::UnorderedElementsAre;

using FileList = Sandbox;

TEST_F(FileList, AppendsWhatMatches) {
  for (const char* name : {"a.b.txt", "B.TXT", "readme", "錦.log", "sub/inner.txt"})
    Write(name, "");
  CStringArray names;
  EXPECT_EQ(ListFiles(Path("*.none"), names), 1);
  EXPECT_EQ(ListFiles(Path("*.txt"), names), 1);
  EXPECT_EQ(ListFiles(Path("?.log"), names), 1);
  EXPECT_THAT(std::vector(names.begin(), names.end()),
              UnorderedElementsAre("a.b.txt", "B.TXT", JIN ".log"));

  CStringArray titles;
  EXPECT_EQ(ListFileTitles(Path("*.*"), titles), 1);
  EXPECT_THAT(std::vector(titles.begin(), titles.end()),
              UnorderedElementsAre("", ".", "a.b", "B", "readme", JIN, "sub"));
}

class FileCopy : public Sandbox {
 protected:
  static constexpr std::array kRoutines = {CopyFileWithPolicy, RenameFileWithPolicy};
};

TEST_F(FileCopy, TheModeDecidesAboutATargetThatExists) {
  const struct {
    int mode;
    std::string target, taken;
  } cases[] = {
      {1, "new.txt", "new.txt"},
      {0, "new.txt", "new.txt"},
      {2, "new.txt", "new.txt"},
      {1, "a.txt", ""},
      {2, "a.txt", "a[1][1].txt"},
      {2, "a.b.c", "a.b[1].c"},
      {2, "x.y/錦notes", "x.y/錦notes[1]"},
  };
  for (const char* name : {"a.txt", "a[1].txt", "a.b.c", "x.y/錦notes"}) Write(name, "old");
  for (const auto routine : kRoutines) {
    for (const auto& [mode, name, taken] : cases) {
      Write("source", "content");
      CString target = Path(name);
      ASSERT_EQ(routine(Path("source"), target, mode), !taken.empty()) << name;
      EXPECT_EQ(Exists("source"), taken.empty() || routine == CopyFileWithPolicy);
      EXPECT_EQ(Read(name), name == taken ? "content" : "old");
      if (taken.empty()) continue;
      EXPECT_EQ(target, Path(taken));
      EXPECT_EQ(Read(taken), "content");
      std::filesystem::remove(SystemPath(taken));
    }
    CString target = Path("new.txt");
    EXPECT_EQ(routine(Path("x.y"), target, 0), 0) << "a folder is no source";
  }
}

TEST_F(FileCopy, OtherModesOverwriteOnlyWhenCopying) {
  Write("source", "new");
  Write("target", "older");
  CString target = Path("target"), nowhere = Path("no/folder");
  const auto message = [&](const CString& to) {
    return "未知情况，重命名文件出错! " + Take(AnsiToUtf8(Path("source") + " " + to));
  };
  EXPECT_THAT(MessageBoxesOf([&] {
                EXPECT_EQ(RenameFileWithPolicy(Path("source"), target, 3), 0);
                EXPECT_EQ(RenameFileWithPolicy(Path("source"), nowhere, 1), 0);
                EXPECT_EQ(CopyFileWithPolicy(Path("source"), nowhere, 1), 0);
              }),
              ElementsAre(message(target), message(nowhere)));
  EXPECT_EQ(Read("target"), "older");
  EXPECT_EQ(CopyFileWithPolicy(Path("source"), target, 3), 1);
  EXPECT_EQ(Read("target"), "new");
}

TEST_F(FileCopy, TheSearchForAFreeNameGivesUpAfter29) {
  Write("source", "");
  std::string base = "a";
  for (int markers = 0; markers < 28; ++markers, base += "[1]") Write(base + ".t", "");
  CString target = Path("a.t");
  EXPECT_EQ(CopyFileWithPolicy(Path("source"), target, 2), 1);
  EXPECT_EQ(target, Path(base + ".t"));

  target = Path("a.t");
  EXPECT_THAT(
      MessageBoxesOf([&] {
        for (const auto routine : kRoutines) {
          EXPECT_EQ(routine(Path("source"), target, 2), 0);
        }
      }),
      ElementsAre("文件夹内的文件过多,复制文件出错!", "文件夹内的文件过多,重命名文件出错!"));
}

TEST_F(FileCopy, ACopyOntoItselfLosesNothing) {
  Write("a", "content");
  Shell("ln a hard; ln -s a soft");
  for (const char* name : {"a", "./a", "hard", "soft"}) {
    CString target = Path(name);
    EXPECT_EQ(CopyFileWithPolicy(Path("a"), target, 0), 0) << name;
    EXPECT_EQ(Read("a"), "content");
  }
}

class FolderCopy : public Sandbox {
 protected:
  FolderCopy() {
    for (const char* name : {"s/a.txt", "s/readme", "s/錦/b.txt", "s/m/c.txt", "s/z/d.txt"}) {
      Write(name, name);
    }
    Shell("mkdir s/empty");
  }
};

TEST_F(FolderCopy, CopiesAFoldersContentOrTheFolderItself) {
  EXPECT_EQ(CopyFolder(Path("s/*.*"), Path("content"), 1), 1);
  EXPECT_EQ(CopyFolder(Path("s"), Path("whole"), 1), 1);
  EXPECT_EQ(Shell("diff -r s content && diff -r s whole/s"), 0);
  EXPECT_EQ(CopyFolder(Path("s/*.txt"), Path("s/texts"), 1), 1);
  EXPECT_EQ(Read("s/texts/a.txt"), "s/a.txt");
}

TEST_F(FolderCopy, EveryFailureShowsInTheResult) {
  Write("t/m/c.txt", "clash");
  EXPECT_EQ(CopyFolder(Path("s/*.*"), Path("t"), 1), 0);
  EXPECT_TRUE(Exists("t/a.txt") && Exists("t/z/d.txt")) << "the other entries are copied";

  Write("u/a.txt", "clash");
  EXPECT_EQ(CopyFolder(Path("s/*.*"), Path("u"), 1), 0);
  EXPECT_FALSE(Exists("u/readme")) << "a file that fails ends its folder";

  EXPECT_EQ(CopyFolder(Path("s/empty/*.*"), Path("no/folder"), 1), 0);
  for (const char* source : {"none/*.*", "s/.", "s/m/.."}) {
    EXPECT_THAT(MessageBoxesOf([&] { EXPECT_EQ(CopyFolder(Path(source), Path("v"), 1), 0); }),
                ElementsAre("源文件夹不存在"))
        << source;
    EXPECT_FALSE(Exists("v")) << source;
  }
}

// Code page 936 lacks "²", which Windows turns into "2".
TEST_F(FolderCopy, LookAlikeNamesFailInPlaceOfLosingAFile) {
  Write("s/m/m2.txt", "plain");
  Write("s/m/m².txt", "raised");
  for (const int mode : {0, 2}) EXPECT_EQ(CopyFolder(Path("s/*.*"), Path("t"), mode), 0) << mode;
}

TEST_F(FolderCopy, ATargetInsideTheTreeIsRefused) {
  Shell("cp -r s before; ln -s s/m alias");
  for (const char* target : {"s", "s/new", "s/m/new", "s/m/../z"}) {
    EXPECT_EQ(CopyFolder(Path("s/*.*"), Path(target), 2), 0) << target;
    EXPECT_EQ(CopyFolder(Path("s"), Path(target), 2), 0) << target;
  }
  EXPECT_EQ(Shell("diff -r s before"), 0);
  EXPECT_EQ(CopyFolder(Path("s"), Path("alias/new"), 2), 0);
}

TEST_F(FolderCopy, LinksThatLeadBackEndWithAResult) {
  Shell("ln -s .. s/m/up; ln -s ../../t s/m/target; ln -s ../m s/z/sibling");
  EXPECT_EQ(CopyFolder(Path("s/*.*"), Path("t"), 0), 0);
  EXPECT_TRUE(Exists("t/z/sibling/c.txt"));
  EXPECT_FALSE(Exists("t/m/up") || Exists("t/m/target"));
}

}  // namespace
