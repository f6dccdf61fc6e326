/*
 * Requires both text readers to return 1 for a file of arbitrary bytes.
 */
#include "common/files/text_file.h"
#include "fuzzer.h"

void Fuzz(const std::string& input) {
  WriteInput("text.txt", input);
  CString text;
  Require(ReadTextFile("text.txt", text) == 1);
  Require(ReadTextFileAnsiOrUtf16("text.txt", text) == 1);
}
