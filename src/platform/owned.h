// Owners for what C interfaces and our own out-parameters hand out.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/win32.h"

template <auto Release>
struct ReleaseWith {
  template <typename T>
  void operator()(T* object) const {
    Release(object);
  }
};

// A pointer that is handed to `Release` when its owner goes.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

using OwnedHandle = Owned<void, CloseHandle>;
using OwnedStream = Owned<std::FILE, std::fclose>;

// Owns a result of CreateFileA. The owner is empty when that call failed.
inline OwnedHandle OwnFileHandle(HANDLE file) {
  return OwnedHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Lets a `T**` out-parameter fill an owner: Base64Encode(data, size, OutPtr(text)). The owner is
// set at the end of the full expression.
template <typename Owner>
class OutPtr {
 public:
  explicit OutPtr(Owner& owner) : m_owner(owner) {}
  OutPtr(const OutPtr&) = delete;
  ~OutPtr() { m_owner.reset(m_pointer); }

  operator typename Owner::pointer *() && { return &m_pointer; }

 private:
  Owner& m_owner;
  typename Owner::pointer m_pointer = nullptr;
};
