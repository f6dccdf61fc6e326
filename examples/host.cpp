// A small host that uses each service of the library once. scripts/demo runs it.
// usage: example_host CONFIG_INI DATE_KEY_WORD
#include <openssl/evp.h>
#include <veltrank.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Messages cross the library's boundary enciphered under a key that both sides derive from the
// date.
std::string DateKey(const std::string& word) {
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "[%Y-%m-%d]", std::localtime(&now));
  const std::string text = word + date;
  unsigned char digest[16];
  EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
  char key[17];
  for (int i = 0; i < 8; ++i) std::snprintf(key + 2 * i, 3, "%02x", digest[i]);
  return key;
}

// AES-128 in ECB mode, filled up with zero bytes.
Bytes Aes(const std::string& key, Bytes data, bool encrypt) {
  data.resize((data.size() + 15) / 16 * 16);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_CipherInit(context, EVP_aes_128_ecb(), Bytes(key.begin(), key.end()).data(), nullptr,
                 encrypt);
  EVP_Cipher(context, data.data(), data.data(), data.size());
  EVP_CIPHER_CTX_free(context);
  return data;
}

// The codec and gzip share one signature. The result is empty when the call fails.
Bytes Call(decltype(&gzipcompress) function, const Bytes& in, unsigned int room) {
  Bytes out(room);
  out.resize(function(in.data(), in.size(), out.data(), &room) == VELTRANK_OK ? room : 0);
  return out;
}

std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()).c_str(); }

void ShowRecording(const char* configPath) {
  SetConfigInfoPath(configPath);
  SetUseRockeyInfo("KEY-0042,alice,9");
  RegUserInfo(17, 86, "2.1.0", 5);
  std::puts("host:     registered version 2.1.0; the run before is reported in three seconds");
  std::this_thread::sleep_for(std::chrono::seconds(4));
}

// The message comes back because the development settings hold both halves of one key pair.
bool ShowWebMessage(const std::string& key) {
  const std::string message = "Hello, web side";
  const Bytes form = Call(DoQXWebEncode, Aes(key, {message.begin(), message.end()}, true), 4096);
  std::printf("host:     \"%s\" goes to the web side as %.32s...\n", message.c_str(),
              TextOf(Aes(key, form, false)).c_str());
  const std::string back = TextOf(Aes(key, Call(DoQXWebDecode, form, form.size()), false));
  std::printf("host:     and comes back as \"%s\"\n", back.c_str());
  return back == message;
}

bool ShowGzip() {
  const Bytes data(10000, 'v');
  const Bytes packed = Call(gzipcompress, data, data.size());
  const Bytes unpacked = Call(gzipdecompress, packed, 2 * data.size());
  std::printf("host:     gzip packs %zu bytes into %zu, and unpacks them into %zu\n", data.size(),
              packed.size(), unpacked.size());
  return unpacked == data;
}

bool ShowServerDate() {
  int days = 0;
  const int result = GetServerTime(&days);
  std::printf("host:     the server's date is day %d since 2011-01-01 (result %d)\n", days, result);
  return result == VELTRANK_OK;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 3) {
    std::fputs("usage: example_host CONFIG_INI DATE_KEY_WORD\n", stderr);
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ShowRecording(arguments[1]);
  const bool worked = ShowWebMessage(DateKey(arguments[2])) & ShowGzip() & ShowServerDate();
  return worked ? 0 : 1;
}
