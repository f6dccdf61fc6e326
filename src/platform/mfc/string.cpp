#include "platform/mfc/string.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/win32.h"

CString CString::Mid(int first, int count) const {
  return CString(
      std::string_view(m_text).substr(std::clamp(first, 0, GetLength()), std::max(count, 0)));
}

int CString::Find(const char* text, int start) const {
  const std::string_view wanted = text;
  if (wanted.empty() || start < 0) return -1;
  for (size_t i = start; i < m_text.size(); i = NextCharacter(i)) {
    if (std::string_view(m_text).substr(i).starts_with(wanted)) return static_cast<int>(i);
  }
  return -1;
}

int CString::ReverseFind(char c) const {
  int found = -1;
  for (size_t i = 0; c != '\0' && i < m_text.size(); i = NextCharacter(i)) {
    if (m_text[i] == c) found = static_cast<int>(i);
  }
  return found;
}

int CString::CompareNoCase(const CString& other) const {
  return Lowered().compare(other.Lowered());
}

void CString::TrimLeft(char c) { m_text.erase(0, m_text.find_first_not_of(c)); }

void CString::Replace(char from, char to) {
  for (size_t i = 0; i < m_text.size(); i = NextCharacter(i)) {
    if (m_text[i] == from) m_text[i] = to;
  }
}

void CString::Format(const char* format, ...) {
  // Most texts fit at the first attempt. The others learn their length from it.
  std::string text(255, '\0');
  for (size_t room = 0; text.size() > room;) {
    room = text.size();
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text.data(), room + 1, format, arguments);
    va_end(arguments);
    text.resize(std::max(length, 0));
  }
  m_text = std::move(text);
}

size_t CString::NextCharacter(size_t position) const {
  // In none of the system code pages does a lower byte belong to the one before it.
  constexpr BYTE kLowestSecondByte = 0x40;
  const BYTE first = m_text[position], second = m_text[position + 1];
  return position + (first >= 0x80 && second >= kLowestSecondByte && IsDBCSLeadByte(first) ? 2 : 1);
}

std::string CString::Lowered() const {
  std::string text = m_text;
  for (size_t i = 0; i < text.size(); i = NextCharacter(i)) {
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] += 'a' - 'A';
  }
  return text;
}
