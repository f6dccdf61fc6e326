/*
 * Passes text to the debugger, either as given or formatted into a fixed buffer.
 */
#include "common/desktop/debug_output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/win32.h"

void DebugOutput(const char* text) { OutputDebugStringA(text); }

void DebugTrace(const char* format, ...) {
  constexpr char kLineEnd[] = "\r\n";
  char line[2000] = {};
  va_list arguments;
  va_start(arguments, format);
  // The two bytes held back are for CR LF: 1997 characters, the line end and the zero fill all
  // 2000.
  std::vsnprintf(line, sizeof line - std::strlen(kLineEnd), format, arguments);
  va_end(arguments);
  DebugOutput(std::strcat(line, kLineEnd));
}
