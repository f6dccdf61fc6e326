// The fixtures: a temporary folder with a Chinese name, in which the library believes it lies.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>

#include "common/code_page.h"
#include "support/bytes.h"
#include "support/library.h"
#include "support/seams.h"

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Texts = std::vector<std::string>;
using IniSection = std::map<std::string, std::string>;

// In code page 936 the second byte of 東 is "|" and that of 錦 is "\".
#define DONG "\x96\x7C"
#define JIN "\xE5\x5C"

inline void PrintTo(const CString& text, std::ostream* out) {
  *out << testing::PrintToString(text.GetString());
}

// Returns `utf8` in code page 936.
inline std::string Ansi(const std::string& utf8) { return ChineseText(utf8.c_str()).GetString(); }

inline int64_t NowMs() { return std::chrono::system_clock::now().time_since_epoch() / 1ms; }

// The local time as strftime writes it.
std::string LocalTimeText(const char* format);

Texts LinesOf(const std::string& text);

// Returns the lines that `work` prints on standard output.
Texts OutputOf(const std::function<void()>& work);

// Runs `work` on eight threads at once, each with its own number, and waits for them.
void OnEightThreads(const std::function<void(int)>& work);

// Makes every module report `path` as its file.
Fake<DWORD(HMODULE, char*, DWORD)> FakeModulePath(std::string path);

// Names are UTF-8, relative to the folder, with "/". Files are reached without the library's code.
class Sandbox : public testing::Test {
 protected:
  Sandbox();
  ~Sandbox() override;

  // The path as the library takes it.
  CString Path(const std::string& name = "") const;
  std::filesystem::path SystemPath(const std::string& name) const;

  // Write makes the folders on the way. Read gives the empty text for a missing file.
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

  // Runs a shell command in the folder and returns its exit status.
  int Shell(const std::string& command) const;

  // The lines of "error.log" as "message,number".
  Texts Log() const;

  // A section of "rockeyInfo.ini".
  IniSection RunFile(const std::string& section) const;

 private:
  const std::string m_root;
  const std::string m_folder;
  const Fake<DWORD(HMODULE, char*, DWORD)> m_modulePath;
};

// A sandbox with a copy of the built library in it.
class Hosted : public Sandbox {
 protected:
  Hosted();

  std::unique_ptr<Library> Load() const;

  // Runs the test host through the steps, after the shell commands of `setup`. Returns its status.
  int RunHost(const std::string& steps, const std::string& setup = "") const;

  // The current run, read under the library's lock once this load has made its first record.
  IniSection AwaitFirstRecord(const Library& library) const;
};
