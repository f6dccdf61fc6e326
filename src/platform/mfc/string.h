// Text in the system code page.
#pragma once

#include <string>
#include <string_view>

// Positions and lengths count bytes. Searching, replacing and case-folding go by characters, so
// they never match the second byte of a double-byte character.
class CString {
 public:
  CString() = default;
  // A null pointer is the empty text.
  CString(const char* text) : m_text(text ? text : "") {}
  explicit CString(std::string_view bytes) : m_text(bytes) {}

  const char* GetString() const { return m_text.c_str(); }
  operator const char*() const { return GetString(); }
  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }

  // Positions and counts outside the text are brought inside it.
  CString Left(int count) const { return Mid(0, count); }
  CString Mid(int first) const { return Mid(first, GetLength()); }
  CString Mid(int first, int count) const;

  // Return the position of the match, or -1. The empty text and the zero character match nowhere.
  int Find(const char* text, int start = 0) const;
  int ReverseFind(char c) const;

  // Ignores the case of ASCII letters. Returns less than, equal to or more than 0.
  int CompareNoCase(const CString& other) const;

  void Empty() { m_text.clear(); }
  void TrimLeft(char c);
  void Replace(char from, char to);
  // Replaces the text as printf would write it. The text itself may be among the arguments.
  [[gnu::format(printf, 2, 3)]] void Format(const char* format, ...);

  CString& operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
  }
  CString& operator+=(char c) {
    m_text += c;
    return *this;
  }

  friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const char* b) { return a.m_text == b; }

 private:
  size_t NextCharacter(size_t position) const;
  std::string Lowered() const;

  std::string m_text;
};
