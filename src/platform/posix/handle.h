// What a HANDLE points to.
#pragma once

#include "platform/win32.h"

// CloseHandle deletes the object.
struct HandleObject {
  HandleObject() = default;
  HandleObject(const HandleObject&) = delete;
  virtual ~HandleObject() = default;

  HANDLE AsHandle() { return this; }
};

template <typename Object>
Object& ObjectOf(HANDLE handle) {
  return *static_cast<Object*>(static_cast<HandleObject*>(handle));
}
