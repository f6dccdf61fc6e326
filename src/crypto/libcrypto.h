// What the RSA routines share in their use of libcrypto.
#pragma once

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "platform/owned.h"

using OwnedRsa = Owned<RSA, RSA_free>;
using OwnedBio = Owned<BIO, BIO_free_all>;

// Spans one routine. It sets libcrypto up, once per process, and afterwards drops the errors that
// the routine left in the thread's queue, which on Linux is the host's queue too.
class CCryptoScope {
 public:
  CCryptoScope() {
    OpenSSL_add_all_algorithms();
    ERR_set_mark();
  }
  CCryptoScope(const CCryptoScope&) = delete;
  ~CCryptoScope() { ERR_pop_to_mark(); }
};

// The result is empty for a null text.
OwnedBio BioOverText(const char* text);

// The form of libcrypto's PEM_read_bio_RSA... functions.
using PemReader = RSA* (*)(BIO*, RSA**, pem_password_cb*, void*);

// The result is empty when there is no BIO or no key of that form in it. Never prompts for a pass
// phrase.
OwnedRsa ReadPemKey(PemReader reader, BIO* bio, const char* passPhrase = nullptr);
