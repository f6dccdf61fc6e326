// The exports that convert a message to and from the web side's form. See docs/formats.md.
#include <openssl/crypto.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "common/bytes.h"
#include "common/log.h"
#include "common/no_throw.h"
#include "common/settings.h"
#include "crypto/aes_ecb.h"
#include "crypto/base64.h"
#include "crypto/md5.h"
#include "crypto/rsa.h"
#include "platform/mfc/time.h"
#include "platform/owned.h"
#include "veltrank.h"

namespace {

constexpr int kAesKeySize = 16;
constexpr uint32_t kLogBeginOrEnd = 11;
constexpr uint32_t kLogWebForm = 0;

// Each step gives a buffer without data when it fails, or when the step before it did.
struct Buffer {
  explicit operator bool() const { return data != nullptr; }

  std::unique_ptr<unsigned char[]> data;
  int size = 0;
};

// The first 16 digits of the MD5 of today's date text. The host derives the same key, so the clock
// is read once: a call never mixes two days.
class CDateKey {
 public:
  CDateKey() {
    const CTime today = CTime::Now();
    CString text;
    text.Format("%s[%d-%02d-%02d]", kDateKeyWord, today.GetYear(), today.GetMonth(),
                today.GetDay());
    m_digest.reset(Md5String(text));
  }

  Buffer Encrypt(const unsigned char* in, int size) const { return Apply(AesEncrypt, in, size); }
  Buffer Decrypt(const unsigned char* in, int size) const { return Apply(AesDecrypt, in, size); }

 private:
  Buffer Apply(decltype(&AesEncrypt) cipher, const unsigned char* in, int size) const {
    Buffer out;
    cipher(kAesKeySize, AsBytes(m_digest.get()), in, size, OutPtr(out.data), &out.size);
    return out;
  }

  std::unique_ptr<char[]> m_digest;
};

void WipeAndDelete(unsigned char* text) {
  OPENSSL_cleanse(text, std::strlen(AsText(text)));
  delete[] text;
}

// The key's PEM text is in the clear only for the length of this step.
Buffer ApplyRsa(decltype(&CRsaHelper::pubkey_encrypt_blocks) routine, const char* keyBlob,
                const Buffer& in) {
  if (!in) return {};
  Owned<unsigned char, WipeAndDelete> pem;
  AesDecryptHex(kAesKeySize, AsBytes(kKeyString), keyBlob, OutPtr(pem));
  Buffer out;
  unsigned int length;
  out.size =
      (CRsaHelper().*routine)(AsText(pem.get()), in.data.get(), in.size, OutPtr(out.data), &length);
  return out;
}

Buffer FromBase64(const Buffer& form) {
  if (!form) return {};
  const std::string text(AsText(form.data.get()), form.size);
  // A zero byte would hide the rest of the text from the check of its form.
  if (text.find('\0') != text.npos) return {};
  Buffer bytes;
  Base64Decode(text.c_str(), OutPtr(bytes.data), &bytes.size);
  return bytes;
}

bool IsValidCall(const unsigned char* in, unsigned int inLen, const unsigned char* out,
                 const unsigned int* outLen) {
  return (in || inLen == 0) && inLen <= INT_MAX && out && outLen;
}

// The host's buffer is written last, when nothing can fail any more.
int Deliver(const Buffer& result, unsigned char* out, unsigned int* outLen) {
  std::copy_n(result.data.get(), result.size, out);
  *outLen = result.size;
  return VELTRANK_OK;
}

int Encode(const unsigned char* in, unsigned int inLen, unsigned char* out, unsigned int* outLen) {
  WriteLog("DoQXWebEncode begin", kLogBeginOrEnd);
  if (!IsValidCall(in, inLen, out, outLen)) return VELTRANK_CODEC_FAILED;
  const CDateKey key;
  const Buffer cipher =
      ApplyRsa(&CRsaHelper::pubkey_encrypt_blocks, kPublicKeyBlob, key.Decrypt(in, inLen));
  std::unique_ptr<char[]> form;
  if (!cipher || !Base64Encode(cipher.data.get(), cipher.size, OutPtr(form))) {
    return VELTRANK_CODEC_FAILED;
  }
  const Buffer result = key.Encrypt(AsBytes(form.get()), std::strlen(form.get()));
  if (!result) return VELTRANK_CODEC_FAILED;
  IgnoreExceptions([&] {
    WriteLog(form.get(), kLogWebForm);
    WriteLog("DoQXWebEncode end", kLogBeginOrEnd);
  });
  return Deliver(result, out, outLen);
}

int Decode(const unsigned char* in, unsigned int inLen, unsigned char* out, unsigned int* outLen) {
  WriteLog("DoQXWebDecode begin", kLogBeginOrEnd);
  if (!IsValidCall(in, inLen, out, outLen)) return VELTRANK_CODEC_FAILED;
  const CDateKey key;
  const Buffer message = ApplyRsa(&CRsaHelper::prikey_decrypt_blocks, kPrivateKeyBlob,
                                  FromBase64(key.Decrypt(in, inLen)));
  if (!message) return VELTRANK_CODEC_FAILED;
  const Buffer result = key.Encrypt(message.data.get(), message.size);
  // The host's buffer is only as large as its input, and a short RSA piece can decipher to more.
  if (!result || static_cast<unsigned int>(result.size) > inLen) return VELTRANK_CODEC_FAILED;
  WriteLog("DoQXWebDecode end", kLogBeginOrEnd);
  return Deliver(result, out, outLen);
}

}  // namespace

int DoQXWebEncode(const unsigned char* in, unsigned int inLen, unsigned char* out,
                  unsigned int* outLen) {
  return ResultOr<int>(VELTRANK_CODEC_FAILED, [&] { return Encode(in, inLen, out, outLen); });
}

int DoQXWebDecode(const unsigned char* in, unsigned int inLen, unsigned char* out,
                  unsigned int* outLen) {
  return ResultOr<int>(VELTRANK_CODEC_FAILED, [&] { return Decode(in, inLen, out, outLen); });
}
