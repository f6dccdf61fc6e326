// What the fuzzers share. Each defines Fuzz, and works in the current folder.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/bytes.h"

void Fuzz(const std::string& input);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz({data, data + size});
  return 0;
}

inline void Require(bool holds) {
  if (!holds) std::abort();
}

inline void WriteInput(const char* path, const std::string& input) {
  std::remove(path);
  std::ofstream(path, std::ios::binary) << input;
}
