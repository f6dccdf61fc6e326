// Arrays with checked indexes.
#pragma once

#include <vector>

#include "platform/mfc/exception.h"
#include "platform/mfc/string.h"

// An index outside the array throws CInvalidArgException.
template <typename Element, typename Argument = const Element&>
class CArray {
 public:
  CArray() = default;
  CArray(const CArray&) = delete;
  virtual ~CArray() = default;

  int GetSize() const { return static_cast<int>(m_elements.size()); }
  const Element& operator[](int index) const { return m_elements[Checked(index)]; }
  auto begin() const { return m_elements.begin(); }
  auto end() const { return m_elements.end(); }

  void Add(Argument element) { m_elements.push_back(element); }
  void RemoveAt(int index) { m_elements.erase(begin() + Checked(index)); }
  void RemoveAll() { m_elements.clear(); }

 private:
  int Checked(int index) const {
    if (index < 0 || index >= GetSize()) throw CInvalidArgException("index outside the array");
    return index;
  }

  std::vector<Element> m_elements;
};

class CStringArray : public CArray<CString> {};
