// Looking at text as bytes and at bytes as text.
#pragma once

inline const unsigned char* AsBytes(const char* text) {
  return reinterpret_cast<const unsigned char*>(text);
}

inline char* AsText(unsigned char* bytes) { return reinterpret_cast<char*>(bytes); }
