#include "common/path.h"

#include "common/log.h"
#include "common/module_path.h"
#include "support/message_boxes.h"
#include "support/sandbox.h"

namespace {

TEST(Paths, SplitAtTheLastRealBackslash) {
  const struct {
    const char *path, *folder, *name;
  } cases[] = {
      {"C:\\a\\b.txt", "C:\\a", "b.txt"},
      {"C:\\a\\", "C:\\a", ""},
      {"plain", "", "plain"},
      {"C:\\" JIN "\\" JIN "x", "C:\\" JIN, JIN "x"},
  };
  for (const auto& [path, folder, name] : cases) {
    EXPECT_EQ(GetFolderFromPath(path), folder);
    EXPECT_EQ(GetFileNameFromPath(path), name);
  }
}

TEST(ModulePaths, FoldersFollowFromTheModulesFile) {
  const struct {
    const char *file, *folder, *parent, *root, *upper;
  } cases[] = {
      {"C:\\prog\\bin\\v.dll", "C:\\prog\\bin", "C:\\prog", "C:\\prog", "C:\\prog"},
      {"C:\\prog\\SYS\\bin\\v.dll", "C:\\prog\\SYS\\bin", "C:\\prog\\SYS", "C:\\prog",
       "C:\\prog\\SYS"},
      {"C:\\system\\b\\v.dll", "C:\\system\\b", "C:\\system", "C:\\system", "C:\\system"},
      {"C:\\" JIN "sys\\b\\" JIN ".dll", "C:\\" JIN "sys\\b", "C:\\" JIN "sys", "C:\\" JIN "sys",
       "C:\\" JIN "sys"},
      {"\\\\host\\share\\v.dll", "\\\\host\\share", "\\\\host", "\\\\host", "host"},
      {"C:\\v.dll", "C:", "", "", "C:"},
      {"", "", "", "", ""},
  };
  for (const auto& [file, folder, parent, root, upper] : cases) {
    const auto module = FakeModulePath(file);
    EXPECT_EQ(GetDllFilePath(), file);
    EXPECT_EQ(GetDllFolder(), folder);
    EXPECT_EQ(GetDllParentFolder(), parent);
    EXPECT_EQ(GetModuleParentFolder(nullptr), parent);
    EXPECT_EQ(GetInstallRoot(), root);
    EXPECT_EQ(GetDllUpperFolder(), upper);
  }
}

TEST(ModulePaths, APathOfAnyLengthIsReadWhole) {
  EXPECT_THAT(GetDllFilePath().GetString(), testing::HasSubstr("\\veltrank_tests"));
  for (const size_t length : {253, 254, 255, 5000}) {
    const std::string folder = std::string(length, 'a') + "\\";
    const auto module = FakeModulePath(folder + "v.dll");
    EXPECT_EQ(GetDllFilePath().GetString(), folder + "v.dll");
    EXPECT_EQ(GetLogFolder().GetString(), folder);
  }
}

TEST(ModulePaths, AnExceptionIsShownAndGivesTheEmptyText) {
  g_strDllFilePath.Empty();
  const Fake failing(seam::GetModuleFileNameA, [](auto...) -> DWORD { throw std::bad_alloc(); });
  EXPECT_THAT(MessageBoxesOf([] {
                EXPECT_EQ(GetDllFolder(), "");
                EXPECT_EQ(GetLogFolder(), "");
              }),
              ElementsAre("文件路径获取出错", "文件路径获取出错"));
}

}  // namespace
