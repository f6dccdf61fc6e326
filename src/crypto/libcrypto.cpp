#include "crypto/libcrypto.h"

#include <string_view>

namespace {

// Without a callback libcrypto would ask at the terminal, and block the host.
int GivePassPhrase(char* buffer, int room, int, void* passPhrase) {
  if (!passPhrase) return -1;
  return static_cast<int>(std::string_view(static_cast<char*>(passPhrase)).copy(buffer, room));
}

}  // namespace

OwnedBio BioOverText(const char* text) {
  return OwnedBio(text ? BIO_new_mem_buf(text, -1) : nullptr);
}

OwnedRsa ReadPemKey(PemReader reader, BIO* bio, const char* passPhrase) {
  if (!bio) return nullptr;
  return OwnedRsa(reader(bio, nullptr, GivePassPhrase, const_cast<char*>(passPhrase)));
}
