#include "support/sandbox.h"

namespace {

using Package = Sandbox;

TEST_F(Package, AProjectInCFindsLinksAndRunsTheInstalledLibrary) {
  const std::string libraryFolder = kOnWindows ? "prefix/bin" : "prefix/lib";
  ASSERT_EQ(Shell("exec >said 2>&1; cmake --install '" BINARY_DIR "' --prefix prefix &&"
                  " cmake -S '" SOURCE_DIR "/tests/package' -B customer -G Ninja " CUSTOMER_OPTIONS
                  " -DCMAKE_PREFIX_PATH=$PWD/prefix && cmake --build customer &&"
                  " cd " +
                  libraryFolder + " && " LAUNCHER " ../../customer/customer" EXECUTABLE_SUFFIX),
            0)
      << Read("said");
  EXPECT_THAT(Read(libraryFolder + "/rockeyInfo.ini"), testing::HasSubstr("Ver=from C"));
}

}  // namespace
