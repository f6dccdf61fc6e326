#include "common/zip/zip_archive_manager.h"
#include "common/zip/zip_file_manager.h"
#include "support/message_boxes.h"
#include "support/sandbox.h"

namespace {

using testing::UnorderedElementsAre;

class Zip : public Sandbox {
 protected:
  Zip() {
    Write("data/a.txt", "first");
    Write("data/README", "no dot");
    Write("data/錦/中文.log", RandomBytes(200000));
  }

  // The names in an archive that unzip accepts, as Python reads them: it heeds the UTF-8 flag.
  Texts NamesIn(const std::string& archive) {
    EXPECT_EQ(Shell("unzip -tqq " + archive), 0);
    Shell(
        "python3 -c 'import sys, zipfile; print(*zipfile.ZipFile(sys.argv[1]).namelist(), "
        "sep=chr(10))' " +
        archive + " >names");
    return LinesOf(Read("names"));
  }

  // Makes "a.zip" with one stored entry, whose name is these very bytes, without the UTF-8 flag.
  void ArchiveWithName(const std::string& name) {
    const std::string standIn(name.size(), 'N');
    Write(standIn, "content");
    ASSERT_EQ(Shell("rm -f a.zip; zip -qm0X a.zip " + standIn), 0);
    std::string archive = Read("a.zip");
    archive.replace(30, name.size(), name);
    archive.replace(archive.find("PK\1\2") + 46, name.size(), name);
    Write("a.zip", archive);
  }

  int ExtractAll() { return m_manager.ExtractAll(Path("a.zip"), Path("deep/out")); }

  CZipArchiveManager m_manager;
  CZipFileManager m_frontEnd;
};

TEST_F(Zip, AFolderGivesItsFilesWithADot) {
  Shell("ln -s .. data/錦/loop");
  EXPECT_EQ(m_frontEnd.ZipFolder(Path("data.zip"), Path("data")), 1);
  EXPECT_THAT(NamesIn("data.zip"), UnorderedElementsAre("a.txt", "錦/中文.log"));
  EXPECT_EQ(Shell("unzip -p data.zip '*.log' | cmp - data/錦/中文.log"), 0);
}

TEST_F(Zip, AnEmptyFolderGivesAnArchiveWithoutEntries) {
  Shell("mkdir empty");
  Write("a.zip", "replaced");
  EXPECT_EQ(m_manager.ZipFolder(Path("a.zip"), Path("empty")), 1);
  // unzip knows such an archive, and has a warning of its own for it.
  EXPECT_EQ(Shell("unzip -t a.zip 2>&1 | grep -q 'zipfile is empty'"), 0);
  EXPECT_EQ(ExtractAll(), 1);
  EXPECT_EQ(m_manager.AddFile(Path("a.zip"), Path("data/a.txt"), nullptr, 1), 1);
  EXPECT_THAT(NamesIn("a.zip"), ElementsAre("a.txt"));
}

TEST_F(Zip, AddingAppendsOrBeginsAnew) {
  const CString file = Path("data/a.txt");
  EXPECT_THROW(m_manager.AddFile(Path("a.zip"), file, "one", 1), CException);
  EXPECT_EQ(m_manager.AddFile(Path("data"), file, "one", 1), 0);
  EXPECT_EQ(m_manager.AddFile(Path("a.zip"), file, "one", 0), 1);
  EXPECT_EQ(m_manager.AddFile(Path("a.zip"), file, JIN "\\two", 1), 1);
  EXPECT_THAT(NamesIn("a.zip"), ElementsAre("one", "錦/two"));
  EXPECT_EQ(m_manager.AddFile(Path("a.zip"), file, "three", 0), 1);
  EXPECT_THAT(NamesIn("a.zip"), ElementsAre("three"));
}

TEST_F(Zip, AddingStoresNoNameThatExtractionRefuses) {
  CString file = Path("data/a.txt");
  file.Replace('\\', '/');
  EXPECT_EQ(m_manager.AddFile(Path("a.zip"), file, "", 0), 1);
  for (const char* name : {"/a", "\\a", "../a", "b/../../a", "C:a", "a?", "a\x81", "a/", "a/."}) {
    EXPECT_EQ(m_manager.AddFile(Path("a.zip"), file, name, 1), 0) << name;
  }
  EXPECT_THAT(NamesIn("a.zip"), ElementsAre("a.txt"));
}

TEST_F(Zip, AFailureLeavesTheEarlierArchive) {
  Shell("zip -qr a.zip data; touch data/z.txt; chmod 0 data/z.txt; mkdir empty");
  const std::string before = Read("a.zip");
  EXPECT_EQ(m_manager.ZipFolder(Path("a.zip"), Path("data")), 0);
  EXPECT_EQ(m_manager.ZipFolder(Path("a.zip"), Path("missing")), 0);
  for (const int append : {0, 1}) {
    EXPECT_EQ(m_manager.AddFile(Path("a.zip"), Path("missing"), "name", append), 0);
  }
  EXPECT_TRUE(Read("a.zip") == before);
  for (const char* folder : {"data/錦", "empty"}) {
    EXPECT_THROW(m_frontEnd.ZipFolder(Path("no/a.zip"), Path(folder)), CException);
  }
}

TEST_F(Zip, ExtractsWhatTheZipProgramMade) {
  Shell("mkdir data/empty; ln -s /etc/passwd data/link; cd data; zip -qry ../a.zip .");
  Write("deep/out/a.txt", "an older file");
  EXPECT_EQ(m_frontEnd.ExtractAll(Path("a.zip"), Path("deep/out")), 1);
  EXPECT_EQ(Shell("diff -r -x link data deep/out && ! test -L deep/out/link"), 0);
  EXPECT_EQ(Read("deep/out/link"), "/etc/passwd");
}

TEST_F(Zip, ExtractsOnlyTheListedNames) {
  Shell("cd data; zip -qr ../a.zip .");
  CStringArray names;
  EXPECT_EQ(m_frontEnd.ExtractListed(Path("a.zip"), Path("out"), names), 1);
  EXPECT_FALSE(Exists("out"));
  for (const char* separator : {"/", "\\"}) {
    Shell("rm -rf out");
    names.RemoveAll();
    names.Add("A.TXT");
    names.Add(CString(JIN) + separator + ChineseText("中文.log"));
    EXPECT_EQ(m_frontEnd.ExtractListed(Path("a.zip"), Path("out"), names), 1);
    Shell("find out -type f >found");
    EXPECT_EQ(Read("found"), "out/錦/中文.log\n");
  }
}

TEST_F(Zip, ANameWithoutTheFlagIsInTheSystemCodePage) {
  // These two bytes would also be a character of UTF-8.
  ArchiveWithName("\xC2\xA5");
  EXPECT_EQ(ExtractAll(), 1);
  ArchiveWithName(JIN "\\" DONG);
  EXPECT_EQ(ExtractAll(), 1);
  EXPECT_EQ(Read("deep/out/楼"), "content");
  EXPECT_EQ(Read("deep/out/錦/東"), "content");
}

TEST_F(Zip, ANameThatLeadsOutOfTheTargetFails) {
  const std::string absolute = Path("evil").GetString();
  for (const std::string& name :
       {"../evil"s, "..\\evil"s, "a/../../evil"s, ".. /evil"s, "/evil"s, "\\evil"s, "C:evil"s,
        absolute, "\x81/../../evil"s, "../evil/"s}) {
    ArchiveWithName(name);
    EXPECT_EQ(ExtractAll(), 0) << name;
    EXPECT_FALSE(Exists("deep") || Exists("evil")) << name;
  }
}

// Code page 936 lacks "²", which Windows turns into "2".
TEST_F(Zip, LookAlikeNamesFailInPlaceOfLosingAFile) {
  for (const std::string plain : {"m2.txt", "M2.txt"}) {
    Shell("rm -rf alike deep a.zip");
    Write("alike/" + plain, "plain");
    Write("alike/m².txt", "raised");
    EXPECT_EQ(m_manager.ZipFolder(Path("a.zip"), Path("alike")), 0) << plain;
    Shell("cd alike; python3 -m zipfile -c ../a.zip " + plain + " m².txt");
    EXPECT_EQ(ExtractAll(), 0) << plain;
    EXPECT_EQ(Read("deep/out/" + plain), "plain");
  }
}

TEST_F(Zip, ExtractionKeepsAFilesProtection) {
  ArchiveWithName("n");
  for (const std::string mode : {"600", "666", "444"}) {
    Write("deep/out/n", "older");
    Shell("chmod " + mode + " deep/out/n");
    const std::string before = RightsOf(SystemPath("deep/out/n"));
    const bool isWritable = mode != "444";
    EXPECT_EQ(ExtractAll(), isWritable) << mode;
    EXPECT_EQ(Read("deep/out/n"), isWritable ? "content" : "older");
    EXPECT_EQ(RightsOf(SystemPath("deep/out/n")), before) << mode;
  }
}

TEST_F(Zip, ADamagedEntryFailsAndReplacesNothing) {
  Write("deep/out/n", "older");
  ArchiveWithName("n");
  const std::string good = Read("a.zip");
  const size_t directory = good.find("PK\1\2");
  // A byte of the data, the stored size and the full size.
  const std::pair<size_t, int> faults[] = {
      {good.find("content"), 1}, {directory + 20, -1}, {directory + 24, -1}, {directory + 24, 1}};
  for (const auto& [at, change] : faults) {
    std::string damaged = good;
    damaged[at] += change;
    Write("a.zip", damaged);
    EXPECT_EQ(ExtractAll(), 0) << at;
    EXPECT_EQ(Read("deep/out/n"), "older");
    EXPECT_EQ(Shell("test \"$(ls deep/out)\" = n"), 0);
  }
}

TEST_F(Zip, TheFrontEndShowsRefusalsAndLogsExceptions) {
  Shell("zip -qr whole.zip data; head -c 1000 whole.zip >cut.zip");
  const CStringArray none;
  EXPECT_THROW(m_manager.ExtractAll(Path("cut.zip"), Path("out")), CException);
  EXPECT_THAT(MessageBoxesOf([&] {
                EXPECT_EQ(m_frontEnd.ZipFolder(Path("data/錦/in.zip"), Path("data/錦")), 0);
                EXPECT_EQ(m_frontEnd.ExtractAll(Path("missing"), "out"), 0);
                EXPECT_EQ(m_frontEnd.ExtractListed(Path("data"), "out", none), 0);
                EXPECT_EQ(m_frontEnd.ExtractAll(Path("cut.zip"), "out"), 0);
                EXPECT_EQ(m_frontEnd.ExtractListed(Path("cut.zip"), "out", none), 0);
              }),
              ElementsAre("注意：不能将压缩文件放在目标文件夹内",
                          "解压文件" + Take(AnsiToUtf8(Path("missing"))) + "失败!"));
  EXPECT_EQ(Log(),
            Texts(2, Ansi("解压文件") + Path("cut.zip").GetString() + Ansi(" 到 out 失败！,2")));
}

}  // namespace
