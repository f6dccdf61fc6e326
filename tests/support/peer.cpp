#include "support/peer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/owned.h"
#include "support/bytes.h"

namespace peer {
namespace {

std::string Ecb(const std::string& key, const std::string& in, bool encrypt) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                             : key.size() == 24 ? EVP_aes_192_ecb()
                                                : EVP_aes_256_ecb();
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  EVP_CipherInit(context.get(), cipher, BytesOf(key), nullptr, encrypt);
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  std::string out(in.size(), '\0');
  int length = 0;
  EVP_CipherUpdate(context.get(), BytesOf(out), &length, BytesOf(in), in.size());
  return out;
}

}  // namespace

std::string Hex(const std::string& bytes) {
  std::string text;
  for (const unsigned char c : bytes) {
    text += {"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
  }
  return text;
}

std::string Md5Hex(const std::string& bytes) {
  std::string digest(16, '\0');
  EVP_Digest(bytes.data(), bytes.size(), BytesOf(digest), nullptr, EVP_md5(), nullptr);
  return Hex(digest);
}

std::string ToBase64(const std::string& bytes) {
  std::string text(2 * bytes.size() + 5, '\0');
  text.resize(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), bytes.size()));
  return text;
}

std::string FromBase64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(BytesOf(bytes), BytesOf(text), text.size());
  bytes.resize(std::max(0, length - text.ends_with("=") - text.ends_with("==")));
  return bytes;
}

std::string AesEncrypt(const std::string& key, std::string plain) {
  plain.resize((plain.size() + 15) / 16 * 16);
  return Ecb(key, plain, true);
}

std::string AesDecrypt(const std::string& key, const std::string& cipher) {
  const std::string plain = Ecb(key, cipher, false);
  return plain.substr(0, plain.find_last_not_of('\0') + 1);
}

std::string SettingsFile(const std::string& name) {
  const std::string path = SETTINGS_DIR "/" + name;
  std::ostringstream text;
  text << std::ifstream(std::filesystem::path(std::u8string(path.begin(), path.end()))).rdbuf();
  return text.str();
}

std::string Setting(const std::string& name) {
  const std::string text = std::string("\n").append(SettingsFile("settings.txt"));
  const size_t start = text.find("\n" + name + "=") + name.size() + 2;
  return text.substr(start, text.find_first_of("\r\n", start) - start);
}

std::string DateKey() {
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "[%Y-%m-%d]", std::localtime(&now));
  return Md5Hex(Setting("DateKeyWord") + date).substr(0, 16);
}

WebSide::WebSide(const std::string& privatePem) {
  const Owned<BIO, BIO_free> bio(BIO_new_mem_buf(privatePem.c_str(), -1));
  m_key = PEM_read_bio_RSAPrivateKey(bio.get(), nullptr, nullptr, nullptr);
  if (!m_key) throw std::runtime_error("no private key");
}

std::string WebSide::PublicPem() const {
  const Owned<BIO, BIO_free> bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_RSA_PUBKEY(bio.get(), m_key);
  char* text;
  const size_t length = BIO_get_mem_data(bio.get(), &text);
  return {text, length};
}

std::string WebSide::Encrypt(const std::string& message) const {
  std::string cipher;
  size_t at = 0;
  do {
    const std::string piece = message.substr(at, KeySize() - 11);
    std::string block(KeySize(), '\0');
    RSA_public_encrypt(piece.size(), BytesOf(piece), BytesOf(block), m_key, RSA_PKCS1_PADDING);
    cipher += block;
    at += piece.size();
  } while (at < message.size());
  return cipher;
}

std::optional<std::string> WebSide::Decrypt(const std::string& cipher) const {
  std::string message;
  for (size_t at = 0; at < cipher.size(); at += KeySize()) {
    const std::string block = cipher.substr(at, KeySize());
    std::string piece(KeySize(), '\0');
    const int length =
        RSA_private_decrypt(block.size(), BytesOf(block), BytesOf(piece), m_key, RSA_PKCS1_PADDING);
    if (length < 0) return std::nullopt;
    message.append(piece, 0, length);
  }
  return message;
}

}  // namespace peer
