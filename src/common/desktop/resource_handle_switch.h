// Loading resources from another module for the length of a scope.
#pragma once

#include <utility>

#include "platform/mfc/app.h"

// Every thread sees the switch while it lasts.
class CResourceHandleSwitch {
 public:
  explicit CResourceHandleSwitch(HINSTANCE resources)
      : m_hSaved(std::exchange(AfxGetModuleState()->m_hCurrentResourceHandle, resources)) {}
  CResourceHandleSwitch(const CResourceHandleSwitch&) = delete;
  ~CResourceHandleSwitch() { AfxGetModuleState()->m_hCurrentResourceHandle = m_hSaved; }

 private:
  const HINSTANCE m_hSaved;
};
