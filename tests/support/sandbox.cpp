#include "support/sandbox.h"

#include <fstream>
#include <random>
#include <sstream>

#include "common/module_path.h"

namespace {

std::string UniqueRoot() {
  std::random_device random;
  return "/tmp/veltrank-" + std::to_string(random()) + std::to_string(random());
}

// Wine shows the machine's root as drive Z.
std::string OnSystem(const std::string& path) { return (kOnWindows ? "Z:" : "") + path; }

}  // namespace

std::string LocalTimeText(const char* format) {
  const time_t now = time(nullptr);
  char text[64];
  return {text, strftime(text, sizeof text, format, localtime(&now))};
}

Texts LinesOf(const std::string& text) {
  Texts lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line); lines.push_back(line)) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

Texts OutputOf(const std::function<void()>& work) {
  testing::internal::CaptureStdout();
  work();
  const std::string output = testing::internal::GetCapturedStdout();
  // What a failed expectation printed is in there too.
  if (testing::Test::HasFailure()) std::fputs(output.c_str(), stdout);
  return LinesOf(output);
}

void OnEightThreads(const std::function<void(int)>& work) {
  std::vector<std::jthread> threads;
  for (int number = 0; number < 8; ++number) threads.emplace_back(work, number);
}

Fake<DWORD(HMODULE, char*, DWORD)> FakeModulePath(std::string path) {
  g_strDllFilePath.Empty();
  return {seam::GetModuleFileNameA, [path](HMODULE, char* out, DWORD room) {
            out[path.copy(out, room - 1)] = '\0';
            return std::min<DWORD>(path.size(), room);
          }};
}

Sandbox::Sandbox()
    : m_root(UniqueRoot()),
      m_folder(m_root + "/测试東錦"),
      m_modulePath(FakeModulePath(Path(kLibraryName).GetString())) {
  std::filesystem::create_directories(SystemPath(""));
}

Sandbox::~Sandbox() { RunShell("chmod -R u+rwX " + m_root + "; rm -rf " + m_root); }

CString Sandbox::Path(const std::string& name) const {
  std::string path = OnSystem(name.empty() ? m_folder : m_folder + "/" + name);
  std::replace(path.begin(), path.end(), '/', '\\');
  return ChineseText(path.c_str());
}

std::filesystem::path Sandbox::SystemPath(const std::string& name) const {
  const std::string path = OnSystem(m_folder + "/" + name);
  return std::u8string(path.begin(), path.end());
}

void Sandbox::Write(const std::string& name, const std::string& content) const {
  std::filesystem::create_directories(SystemPath(name).parent_path());
  std::ofstream(SystemPath(name), std::ios::binary) << content;
}

std::string Sandbox::Read(const std::string& name) const {
  std::ostringstream content;
  content << std::ifstream(SystemPath(name), std::ios::binary).rdbuf();
  return content.str();
}

bool Sandbox::Exists(const std::string& name) const {
  return std::filesystem::exists(SystemPath(name));
}

int Sandbox::Shell(const std::string& command) const {
  return RunShell("cd " + m_folder + " || exit; unset LOCPATH; LC_ALL=C.UTF-8; " + command);
}

Texts Sandbox::Log() const {
  const std::string log = Read("error.log");
  Texts lines;
  for (size_t start = 0, end; (end = log.find(" \r\n", start)) != log.npos; start = end + 3) {
    const size_t message = log.find("...", start) + 3;
    lines.push_back(log.substr(message, end - message));
  }
  return lines;
}

IniSection Sandbox::RunFile(const std::string& section) const {
  IniSection values;
  std::string current;
  for (const std::string& line : LinesOf(Read("rockeyInfo.ini"))) {
    const size_t equals = line.find('=');
    if (line.starts_with('[')) current = line;
    if (current == "[" + section + "]" && equals != line.npos) {
      values[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return values;
}

Hosted::Hosted() { Shell("cp '" BINARY_DIR "'/"s + kLibraryName + " ."); }

std::unique_ptr<Library> Hosted::Load() const {
  return std::make_unique<Library>(SystemPath(kLibraryName));
}

int Hosted::RunHost(const std::string& steps, const std::string& setup) const {
  return Shell(setup +
               "\ntimeout 800 " LAUNCHER " '" BINARY_DIR "/test_host" EXECUTABLE_SUFFIX "' " +
               steps + " >host.out");
}

IniSection Hosted::AwaitFirstRecord(const Library& library) const {
  IniSection run;
  EXPECT_TRUE(Eventually([&] {
    library.Section_Begin();
    run = RunFile("CurRun");
    library.Section_End();
    return run["EndTime"] == "0" && run["RunMode"] == "1";
  }));
  return run;
}
