// Tests hold bytes in strings.
#pragma once

#include <memory>
#include <random>
#include <string>

inline const unsigned char* BytesOf(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* BytesOf(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

// Take over a new[] buffer.
inline std::string Take(char* text) { return std::unique_ptr<char[]>(text).get(); }

inline std::string Take(unsigned char* bytes, size_t length) {
  const std::unique_ptr<unsigned char[]> owner(bytes);
  return {bytes, bytes + length};
}

inline std::string Unhex(const std::string& digits) {
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// The same bytes for the same size, none of them zero.
inline std::string RandomBytes(size_t size) {
  std::mt19937 random(size);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(1 + random() % 255);
  return bytes;
}
