// RSA with PKCS#1 v1.5 padding, and RSA keys in PEM form.
#pragma once

#include <openssl/ossl_typ.h>

#include <cstddef>

// Tell the two kinds of key reader apart.
struct PemFile {
  const char* path;
};
struct PemText {
  const char* text;
};

// Has no state: any number of threads may use it at once. Each block and each step on a key prints
// a diagnostic line on standard output. k stands for the key's size in bytes.
class CRsaHelper {
 public:
  // Work through a message of any length, in pieces of k - 11 bytes (encryption) or k bytes
  // (decryption). Return the length of *out, which the caller releases with delete[]; a zero byte
  // follows it. On any failure return -1 and leave *out alone. The public key is a "PUBLIC KEY".
  int pubkey_encrypt_blocks(const char* publicKeyPem, const unsigned char* in, size_t inLen,
                            unsigned char** out, unsigned int* outLen);
  int prikey_decrypt_blocks(const char* privateKeyPem, const unsigned char* in, size_t inLen,
                            unsigned char** out, unsigned int* outLen);

  // Work on one block. Whatever the outcome, *out gets k bytes, released with delete[], and *outLen
  // is k. Return the length of the result in them, or -1.
  int pubkey_encrypt(RSA* key, const unsigned char* in, unsigned int inLen, unsigned char** out,
                     unsigned int* outLen);
  int prikey_decrypt(RSA* key, const unsigned char* in, unsigned int inLen, unsigned char** out,
                     unsigned int* outLen);

  // Writes a new 1024-bit pair as a "PUBLIC KEY" and an unencrypted "RSA PRIVATE KEY". Returns 0,
  // or -1 unless both files were written whole.
  int generate_key(const char* publicKeyPath, const char* privateKeyPath);

  // Return a key that the caller releases with EVP_PKEY_free or RSA_free, or null. A public key is
  // an "RSA PUBLIC KEY" in a file and a "PUBLIC KEY" in a text. The pass phrase may be null.
  EVP_PKEY* open_public_key(PemFile file);
  RSA* open_public_key(PemText pem);
  EVP_PKEY* open_private_key(PemFile file, const char* passPhrase);
  RSA* open_private_key(PemText pem);
};
