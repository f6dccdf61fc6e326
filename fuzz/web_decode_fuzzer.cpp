#include <vector>

#include "common/log.h"
#include "fuzzer.h"
#include "support/peer.h"
#include "veltrank.h"

namespace {

// The output buffer is exactly as large as the header asks for.
void Decode(const std::string& in) {
  std::vector<unsigned char> out(std::max<size_t>(in.size(), 1));
  unsigned int length = 0;
  const int result = DoQXWebDecode(BytesOf(in), in.size(), out.data(), &length);
  Require(result == 0 ? length <= in.size() : result == 6 && length == 0);
}

}  // namespace

// The input takes the place of each layer in turn, since no fuzzer guesses its way through a
// cipher.
void Fuzz(const std::string& input) {
  static const peer::WebSide web;
  SetLogFolder("no-log");
  const std::string key = peer::DateKey();
  Decode(input);
  for (const std::string& form : {input, peer::ToBase64(input), peer::ToBase64(web.Encrypt(input)),
                                  peer::ToBase64(web.Encrypt("") + input)}) {
    Decode(peer::AesEncrypt(key, form));
  }
}
