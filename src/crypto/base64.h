// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks. Any thread may call it.
#pragma once

// Sets *out to the text, released with delete[], and returns 1. Returns 0 when `len` is negative or
// the text's length would not fit an int.
int Base64Encode(const unsigned char* in, int len, char** out);

// Sets *out to the bytes, released with delete[], and returns 1. For a text that is not in standard
// form, returns 0 with *outLen 0 and *out untouched.
int Base64Decode(const char* text, unsigned char** out, int* outLen);
