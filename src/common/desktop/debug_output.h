// Output for an attached debugger. Any thread may write.
#pragma once

void DebugOutput(const char* text);

// Formats as printf does, keeps at most 1997 bytes and adds CR LF.
[[gnu::format(printf, 1, 2)]] void DebugTrace(const char* format, ...);
