// A host for tests that end, kill or watch a whole process. It loads the library from the current
// folder, follows the steps on its command line and returns from main with the library as it is.
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "support/library.h"

namespace {

using namespace std::chrono_literals;

const std::filesystem::path g_folder = std::filesystem::current_path();
// Never destroyed: unloading is a step of its own.
Library* g_library = nullptr;
std::mt19937 g_random{std::random_device()()};

void Require(bool holds, const std::string& failure) {
  if (holds) return;
  std::fprintf(stderr, "test host: %s\n", failure.c_str());
  std::_Exit(1);
}

void Load() { g_library = new Library(std::filesystem::path(".") / kLibraryName); }

void Unload() {
  delete g_library;
  g_library = nullptr;
  Require(!IsLibraryLoaded(), "the library is still loaded");
}

void UnloadPromptly() {
  const auto begin = std::chrono::steady_clock::now();
  Unload();
  Require(std::chrono::steady_clock::now() - begin < 2s, "the unload took too long");
}

void Configure() { g_library->SetConfigInfoPath("./config.ini"); }

void Register() {
  g_library->RegUserInfo(7, 8, "1.0", 3);
  g_library->SetUseRockeyInfo("A,B,1");
}

// Under the lock, so that the recorder neither is half way through nor finds the file taken.
std::string ReadFile(const std::string& name) {
  std::ostringstream text;
  g_library->Section_Begin();
  text << std::ifstream(g_folder / name, std::ios::binary).rdbuf();
  g_library->Section_End();
  return text.str();
}

void AwaitLog(const std::string& text) {
  Require(Eventually([&] { return ReadFile("error.log").find(text) != text.npos; }), "no " + text);
}

void AwaitRecord(bool withEndTime) {
  const auto isThere = [&] {
    const std::string file = ReadFile("rockeyInfo.ini");
    return file.find("RunMode=1") != std::string::npos &&
           (file.find("EndTime=0") == std::string::npos) == withEndTime;
  };
  Require(Eventually(isThere), "no record");
}

// A fifth of the pauses are none at all. The others are too short for a sleep to measure out.
void PauseAtRandom(int maxMicroseconds) {
  const int length = g_random() % 5 == 0 ? 0 : g_random() % maxMicroseconds;
  const auto end = std::chrono::steady_clock::now() + length * 1us;
  while (std::chrono::steady_clock::now() < end) std::this_thread::yield();
}

void Use() {
  const unsigned char text[16] = "some text";
  unsigned char packed[64];
  unsigned int packedSize = sizeof packed;
  Require(g_library->gzipcompress(text, sizeof text, packed, &packedSize) == 0, "gzip failed");
  unsigned char form[2048], message[sizeof form];
  unsigned int size = 0;
  Require(g_library->DoQXWebEncode(text, sizeof text, form, &size) == 0, "the encode failed");
  g_library->DoQXWebDecode(form, size, message, &size);
  Configure();
  int days;
  g_library->GetServerTime(&days);
  g_library->SetSoftInfo("first", nullptr, "second");
}

// The first rounds leave behind what the system keeps once per process.
void Rounds(int count, bool withUse) {
  constexpr int kWarmUpRounds = 20;
  // What the system's own caches vary by, however many the rounds.
  constexpr size_t kHeapNoise = 24 * 1024;
  const auto run = [&](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      std::filesystem::remove("error.log");
      if (i % 10 == 0) std::filesystem::remove("rockeyInfo.ini");
      Load();
      if (withUse) Use();
      Register();
      PauseAtRandom(kOnWindows ? 20000 : 3000);
      Unload();
    }
    std::this_thread::sleep_for(200ms);
  };
  run(kWarmUpRounds);
  const int threads = CountThreads();
  const int handles = CountHandles();
  const size_t heap = HeapBytesInUse();
  run(count);
  Require(Eventually([&] { return CountThreads() <= threads; }), "threads are left");
  const auto requireAtMost = [](size_t limit, size_t before, size_t after, const char* what) {
    Require(after <= before + limit,
            what + (" grew from " + std::to_string(before) + " to " + std::to_string(after)));
  };
  requireAtMost(0, handles, CountHandles(), "the handles");
  requireAtMost(kHeapNoise, heap, HeapBytesInUse(), "the heap");
}

void PrintServerTime() {
  int days = -7;
  const int result = g_library->GetServerTime(&days);
  std::printf("%d %d\n", result, days);
}

void AwaitFile(const std::string& name) {
  Require(Eventually([&] { return std::filesystem::exists(g_folder / name); }), "no " + name);
}

void LockOnAnotherThread() {
  std::thread([] { g_library->Section_Begin(); }).join();
}

using Argument = const std::string&;

const std::map<std::string, std::function<void(Argument)>> kSteps = {
    {"load", [](Argument) { Load(); }},
    {"unload", [](Argument) { Unload(); }},
    {"unload-promptly", [](Argument) { UnloadPromptly(); }},
    {"kill", [](Argument) { KillProcess(); }},
    {"register", [](Argument) { Register(); }},
    {"configure", [](Argument) { Configure(); }},
    {"print-server-time", [](Argument) { PrintServerTime(); }},
    {"await", AwaitFile},
    {"await-log", AwaitLog},
    {"register-only", [](Argument) { g_library->RegUserInfo(7, 8, "1.0", 3); }},
    {"use", [](Argument) { Use(); }},
    {"lock", [](Argument) { g_library->Section_Begin(); }},
    {"lock-elsewhere", [](Argument) { LockOnAnotherThread(); }},
    {"leave-folder", [](Argument) { std::filesystem::current_path("/"); }},
    {"await-first-record", [](Argument) { AwaitRecord(false); }},
    {"await-later-record", [](Argument) { AwaitRecord(true); }},
    {"sleep-ms", [](Argument time) { std::this_thread::sleep_for(std::stoi(time) * 1ms); }},
    {"skip-ms", [](Argument time) { SkipTime(g_library->Handle(), std::stoi(time) * 1ms); }},
    {"pause-up-to-us", [](Argument time) { PauseAtRandom(std::stoi(time)); }},
    {"rounds", [](Argument count) { Rounds(std::stoi(count), false); }},
    {"rounds-with-use", [](Argument count) { Rounds(std::stoi(count), true); }},
};

}  // namespace

// A step is "name" or "name=argument".
int main(int count, char** arguments) {
  for (int i = 1; i < count; ++i) {
    const std::string step = arguments[i];
    const size_t equals = step.find('=');
    kSteps.at(step.substr(0, equals))(step.substr(equals + 1));
  }
}
