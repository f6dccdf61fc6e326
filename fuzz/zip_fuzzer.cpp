/*
 * Extracts the input as an archive and checks that it creates nothing beside the target folder and
 * no symbolic link.
 */
#include <filesystem>

#include "common/zip/zip_archive_manager.h"
#include "fuzzer.h"

namespace fs = std::filesystem;

void Fuzz(const std::string& input) {
  WriteInput("input.zip", input);
  fs::remove_all("around");
  fs::create_directories("around/target");
  try {
    CZipArchiveManager().ExtractAll("input.zip", "around\\target");
  } catch (const CException&) {
    // Not an archive.
  }
  // An entry that climbed out with ".." would appear here as a second item.
  Require(std::distance(fs::directory_iterator("around"), {}) == 1);
  for (const auto& entry : fs::recursive_directory_iterator("around")) Require(!entry.is_symlink());
}
