// Measures the library against direct calls of the libraries beneath it, and prints the ratios.
// scripts/bench runs it in a scratch folder, beside a loopback server whose port is in "port".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <openssl/pem.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <map>

#include "common/module_path.h"
#include "crypto/md5.h"
#include "support/bytes.h"
#include "support/peer.h"
#include "usage/net_check_info_ctrl.h"
#include "veltrank.h"

namespace {

using Work = std::function<void()>;

constexpr size_t kMegabyte = 1 << 20;
// Window bits of 15 plus 16, which makes zlib write and expect a gzip wrapper.
constexpr int kGzipWindowBits = 31;

// The output buffer that Call and DirectZlib share. Filling it touches its pages up front, so they
// add neither to the timings nor to the memory figures.
std::string g_out(80 * kMegabyte, '#');

// Throws, since the timing of a failed call would make its ratio meaningless.
void Require(bool holds) {
  if (!holds) throw std::runtime_error("a measured call failed");
}

// Takes gzip and codec functions alike, since they share one signature. For gzip, `length` goes in
// as the capacity and comes back as the bytes written.
size_t Call(decltype(&gzipcompress) function, const std::string& in) {
  unsigned int length = g_out.size();
  Require(function(BytesOf(in), in.size(), BytesOf(g_out), &length) == 0);
  return length;
}

// Words of a small vocabulary, which pack about as well as prose does.
std::string Text(size_t size) {
  // The default seed is fixed, so each run of the program measures the same text.
  std::mt19937 random;
  std::vector<std::string> words(3000);
  for (std::string& word : words) {
    for (int letters = 2 + random() % 8; letters > 0; --letters) word += 'a' + random() % 26;
  }
  // The inner modulus draws a limit from 1 to 3000 and the outer one an index below it, so early
  // words come up far more often. The last word is kept whole, so the text can run a little past
  // `size`.
  std::string text;
  while (text.size() < size) text += words[random() % (1 + random() % words.size())] + " ";
  return text;
}

// The result is a copy, because the next call overwrites g_out.
std::string Packed(const std::string& text) { return g_out.substr(0, Call(gzipcompress, text)); }

void DirectZlib(const std::string& in, bool pack) {
  z_stream stream = {};
  stream.next_in = BytesOf(in);
  stream.avail_in = in.size();
  stream.next_out = BytesOf(g_out);
  stream.avail_out = g_out.size();
  // Level -1, memory level 8 and strategy 0 are zlib's defaults.
  pack ? deflateInit2(&stream, -1, Z_DEFLATED, kGzipWindowBits, 8, 0)
       : inflateInit2(&stream, kGzipWindowBits);
  // With all input present and ample room, Z_FINISH completes in one call. Another result than
  // Z_STREAM_END means that the stream is incomplete.
  Require((pack ? deflate : inflate)(&stream, Z_FINISH) == Z_STREAM_END);
  (pack ? deflateEnd : inflateEnd)(&stream);
}

// Opens and closes the file for each line, so DirectEncode's time includes three openings.
void AppendLine(const std::string& line) {
  const int file = open("direct.log", O_WRONLY | O_CREAT | O_APPEND, 0600);
  Require(write(file, line.data(), line.size()) > 0);
  close(file);
}

// The encode's steps on libcrypto. The date key is taken as given.
void DirectEncode(const std::string& dateKey, const std::string& keyString, const std::string& blob,
                  const std::string& in) {
  AppendLine("begin\n");
  const std::string message = peer::AesDecrypt(dateKey, in);
  // The public key is stored enciphered too. Deciphering and parsing it belongs to the measured
  // work, so neither is done ahead.
  const std::string pem = peer::AesDecrypt(keyString, blob);
  const Owned<BIO, BIO_free> bio(BIO_new_mem_buf(pem.c_str(), -1));
  const Owned<RSA, RSA_free> key(PEM_read_bio_RSA_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  std::string cipher(RSA_size(key.get()), '\0');
  // One block is enough for the 100-byte message from main: PKCS #1 padding takes 11 bytes, which
  // leaves 117 of the 128 in a 1024-bit key.
  Require(RSA_public_encrypt(message.size(), BytesOf(message), BytesOf(cipher), key.get(),
                             RSA_PKCS1_PADDING) > 0);
  const std::string form = peer::ToBase64(cipher);
  // Without this the compiler could drop a result that nothing reads.
  benchmark::DoNotOptimize(peer::AesEncrypt(dateKey, form));
  AppendLine(form + "\n");
  AppendLine("end\n");
}

// A pass holds the lock from its start to its end.
void ReportPass(benchmark::State& state) {
  std::string port;
  std::ifstream("port") >> port;
  // The temporary stream closes at the end of the statement, so the file is complete before its
  // path is handed over.
  std::ofstream("config.ini") << "[ComponentUrl]\nSoftRunUrl=http://127.0.0.1:" << port
                              << "\nKRVSoftRunUrl=http://127.0.0.1:" << port << "\n";
  SetConfigInfoPath("config.ini");
  std::string archive = "[RunRockeyInfo]\r\nRunCount=200\r\n";
  for (int number = 1; number <= 200; ++number) {
    for (const std::string line :
         {"Mac=00:1A:2B:3C:4D:5E#00:50:56:C0:00:08", "RockeyInfo=KEY-0042,alice,9|KEY-0043,X77,1",
          "Ver=2.0.3", "SoftId=17", "AreaId=86", "StartTime=1600000000000", "EndTime=1600002520000",
          "RunMode=0"}) {
      // The run's number goes in before the first equals sign: for run 17, "Ver=2.0.3" becomes
      // "Ver17=2.0.3".
      archive += std::string(line).insert(line.find('='), std::to_string(number)) + "\r\n";
    }
  }
  CNetCheckInfoCtrl usage;
  g_bRunRecordThreadStarted = true;
  usage.StartRunRecord(1, 2, "now");
  for (auto _ : state) {
    // Each pass starts from a freshly written archive of the same 200 runs, and the writing is not
    // timed.
    state.PauseTiming();
    std::ofstream("rockeyInfo.ini") << archive;
    state.ResumeTiming();
    Require(usage.SendRunRecords());
  }
}

// How far the process's resident memory rises during the work.
long ExtraKilobytes(const Work& work) {
  const auto peak = [] {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    status >> word;
    return std::stol(word);
  };
  // Gives free heap pages back first, since work that reused them would not raise the peak.
  malloc_trim(0);
  // On Linux, writing 5 resets the peak to the present resident size. An earlier, higher peak
  // would otherwise hide the rise.
  std::ofstream("/proc/self/clear_refs") << 5;
  const long before = peak();
  work();
  return peak() - before;
}

// Keeps the median seconds of each benchmark.
class Medians : public benchmark::BenchmarkReporter {
 public:
  // Returning false would make the library skip the benchmarks.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Drops the single repetitions and the other aggregates, such as the mean.
      if (run.aggregate_name != "median") continue;
      // The key is the name given to Register, without suffixes, so main can look it up. The value
      // is in seconds because Register sets that unit.
      seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }

  std::map<std::string, double> seconds;
};

// Real time counts waiting for the disk and the network, which processor time would miss. With 21
// repetitions, an odd number, the median is a value that was measured.
void Register(const std::string& name, const std::function<void(benchmark::State&)>& function) {
  benchmark::RegisterBenchmark(name.c_str(), function)
      ->Unit(benchmark::kSecond)
      ->UseRealTime()
      ->MinTime(0.1)
      ->Repetitions(21);
}

// A row of the table: the median of `ours` divided by that of `theirs`, printed beside `target`.
struct Comparison {
  std::string name, against;
  double target;
  Work ours, theirs;
};

}  // namespace

// Prepares all inputs first, so that making them is not timed, then registers both sides of each
// comparison, runs them and prints the ratios. Memory is measured last, outside the benchmark
// runs.
int main() {
  // The library's diagnostic lines go nowhere, and its files into the current folder.
  FILE* const table = fdopen(dup(STDOUT_FILENO), "w");
  // `table` holds a duplicate of the descriptor taken beforehand, so it still reaches the original
  // standard output.
  Require(std::freopen("/dev/null", "w", stdout));
  g_strDllFilePath = ".\\libVeltrank.so";

  const std::string text = Text(8 * kMegabyte), packed = Packed(text);
  const std::string megabyte = RandomBytes(1'000'000), dateKey = peer::DateKey();
  const std::string privatePem = peer::SettingsFile("private.pem");
  const std::string keyString = peer::Setting("KeyString");
  const std::string blob = peer::AesEncrypt(keyString, peer::SettingsFile("public.pem"));
  const std::string block = peer::WebSide().Encrypt(RandomBytes(100));
  const std::string form = peer::AesEncrypt(dateKey, peer::ToBase64(block));
  const auto message = [&](size_t size) { return peer::AesEncrypt(dateKey, RandomBytes(size)); };
  const std::string small = message(100), medium = message(100'000), large = message(1'000'000);

  // The lambdas refer to the inputs above instead of copying them. The last row sets the library
  // against itself at ten times the size, so a target of 11 asks for nearly linear growth.
  const Comparison comparisons[] = {
      {"`gzipcompress`, 8 MB of text", "one zlib call", 1.1, [&] { Call(gzipcompress, text); },
       [&] { DirectZlib(text, true); }},
      {"`gzipdecompress`, 8 MB of text", "one zlib call", 1.1,
       [&] { Call(gzipdecompress, packed); }, [&] { DirectZlib(packed, false); }},
      {"`DoQXWebDecode`, one block", "libcrypto reading the key and deciphering", 1.25,
       [&] { Call(DoQXWebDecode, form); },
       [&] { Require(peer::WebSide(privatePem).Decrypt(block).has_value()); }},
      {"`DoQXWebEncode`, 100 bytes", "the same steps on libcrypto, three log lines", 2,
       [&] { Call(DoQXWebEncode, small); }, [&] { DirectEncode(dateKey, keyString, blob, small); }},
      {"`Md5Buffer`, 1 MB", "libcrypto's MD5", 1.5,
       [&] { Take(Md5Buffer(BytesOf(megabyte), megabyte.size())); },
       [&] { peer::Md5Hex(megabyte); }},
      {"encode of 1 MB", "encode of 100 KB", 11, [&] { Call(DoQXWebEncode, large); },
       [&] { Call(DoQXWebEncode, medium); }},
  };
  for (const Comparison& row : comparisons) {
    for (const Work* work : {&row.ours, &row.theirs}) {
      // The lambda keeps a pointer into `comparisons`, which must stay in place until the
      // benchmarks have run.
      Register(row.name + (work == &row.ours ? "" : " theirs"), [work](benchmark::State& state) {
        for (auto _ : state) (*work)();
      });
    }
  }
  Register("pass", ReportPass);

  // Interleaved, so that a change in the machine's load meets both sides of a ratio.
  char name[] = "veltrank_bench", interleave[] = "--benchmark_enable_random_interleaving=true";
  // The arrays are writable because Initialize takes char** and removes the options it recognises.
  char* arguments[] = {name, interleave};
  int count = std::size(arguments);
  benchmark::Initialize(&count, arguments);
  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);

  std::fprintf(table, "| work | against | measured | target |\n|---|---|---|---|\n");
  for (const Comparison& row : comparisons) {
    std::fprintf(table, "| %s | %s | %.2f times | %g |\n", row.name.c_str(), row.against.c_str(),
                 medians.seconds[row.name] / medians.seconds[row.name + " theirs"], row.target);
  }
  std::fprintf(table,
               "| a report pass over 200 runs, on loopback | | lock held %.3f s | 0.25 s |\n\n",
               medians.seconds["pass"]);
  // Two sizes show whether the extra memory grows with the input. `input` and `member` exist
  // before the measuring starts, so they are not counted.
  for (const size_t size : {1, 64}) {
    const std::string input = Text(size * kMegabyte), member = Packed(input);
    std::fprintf(table, "gzip of %zu MB takes %ld KB of extra memory to pack, %ld KB to unpack\n",
                 size, ExtraKilobytes([&] { Call(gzipcompress, input); }),
                 ExtraKilobytes([&] { Call(gzipdecompress, member); }));
  }
}
