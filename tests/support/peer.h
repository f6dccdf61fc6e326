// The library's peers (the host's side of the codec, the web side, the statistics service), written
// directly on libcrypto. None of it uses the library's own ciphers or encodings.
#pragma once

#include <openssl/rsa.h>

#include <optional>
#include <string>

namespace peer {

std::string Hex(const std::string& bytes);
std::string Md5Hex(const std::string& bytes);
std::string ToBase64(const std::string& bytes);
std::string FromBase64(const std::string& text);

// AES in ECB mode. Encryption fills up with zero bytes and decryption removes them.
std::string AesEncrypt(const std::string& key, std::string plain);
std::string AesDecrypt(const std::string& key, const std::string& cipher);

// A file and a value of the settings that the library was built with.
std::string SettingsFile(const std::string& name);
std::string Setting(const std::string& name);

std::string DateKey();

// The holder of an RSA private key.
class WebSide {
 public:
  explicit WebSide(const std::string& privatePem = SettingsFile("private.pem"));
  WebSide(const WebSide&) = delete;
  ~WebSide() { RSA_free(m_key); }

  RSA* Key() const { return m_key; }
  size_t KeySize() const { return RSA_size(m_key); }
  std::string PublicPem() const;

  std::string Encrypt(const std::string& message) const;
  std::optional<std::string> Decrypt(const std::string& cipher) const;

 private:
  RSA* m_key;
};

}  // namespace peer
