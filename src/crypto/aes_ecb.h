// AES over whole buffers in ECB mode. Any thread may call these functions.
//
// Each returns 1 and hands out a buffer that the caller releases with delete[]. It returns 0 and
// hands out nothing for a key size other than 16, 24 or 32, and for a length that is negative or
// whose result would not fit an int.
#pragma once

#include <cstddef>

#include "crypto/aes.h"

// Zero padding. The ciphertext is followed by a zero byte. Decryption ignores a partial last block
// and removes every trailing zero byte, the plaintext's own included; it adds no terminator.
int AesEncrypt(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
               unsigned char** out, int* outLen);
int AesDecrypt(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
               unsigned char** out, int* outLen);

// PKCS#7 padding. Decryption also returns 0 unless the input is one or more whole blocks whose last
// byte deciphers to a count from 1 to 16.
int AesEncryptPadded(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
                     unsigned char** out, int* outLen);
int AesDecryptPadded(int keySize, const unsigned char* key, const unsigned char* in, int inLen,
                     unsigned char** out, int* outLen);

// The AES text form, with the results of KAES::EncryptToHex and KAES::DecryptFromHex.
int AesEncryptHex(int keySize, const unsigned char* key, const char* text, char** out);
int AesDecryptHex(int keySize, const unsigned char* key, const char* text, unsigned char** out);
