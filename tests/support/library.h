// The built library, loaded as a host loads it.
#pragma once

#include <stdexcept>

#include "support/process.h"
#include "veltrank.h"

class Library {
 public:
  explicit Library(const std::filesystem::path& path) : m_handle(OpenLibrary(path)) {
    if (!m_handle) throw std::runtime_error("cannot load the library");
  }
  Library(const Library&) = delete;
  ~Library() { CloseLibrary(m_handle); }

  void* Handle() const { return m_handle; }

 private:
  void* const m_handle;

 public:
#define EXPORT(name) \
  decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(FindSymbol(m_handle, #name))
  EXPORT(DeleteMem);
  EXPORT(DeleteMemStringArray);
  EXPORT(DoQXWebDecode);
  EXPORT(DoQXWebEncode);
  EXPORT(GetServerTime);
  EXPORT(RegUserInfo);
  EXPORT(Section_Begin);
  EXPORT(Section_End);
  EXPORT(SetConfigInfoPath);
  EXPORT(SetMainHwnd);
  EXPORT(SetSoftInfo);
  EXPORT(SetUseRockeyInfo);
  EXPORT(gzipcompress);
  EXPORT(gzipdecompress);
#undef EXPORT
};
