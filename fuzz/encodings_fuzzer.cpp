/*
 * Compares the Base64 decoder with a second implementation on input it accepts, and checks that
 * URL decoding never lengthens text and undoes the encoding.
 */
#include "crypto/base64.h"
#include "crypto/url_encoding.h"
#include "fuzzer.h"
#include "support/peer.h"

void Fuzz(const std::string& input) {
  const char* text = input.c_str();
  unsigned char* bytes = nullptr;
  int length = 0;
  if (Base64Decode(text, &bytes, &length)) Require(Take(bytes, length) == peer::FromBase64(text));
  Require(UrlDecode(text).GetLength() <= static_cast<int>(input.size()));
  Require(UrlDecode(UrlEncode(text)) == text);
}
