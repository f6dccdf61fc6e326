/*
 * Runs both directions of the cipher through one chain of sixteen rounds over the subkeys of a
 * slot. InitializeKey comes first, as the subkeys start as zeros. Results pass through members: a
 * block operation leaves its result in the block arrays, a data operation runs block operations
 * and gathers their results in a buffer, and the hex functions read that buffer. A data operation
 * therefore replaces the last block results too, and the hex functions replace the key in slot 0.
 */
#include "crypto/des.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/hex.h"
#include "common/strings.h"
#include "crypto/des_tables.h"

namespace {

constexpr unsigned int kBlockSize = 8;
constexpr unsigned int kBlockBits = 64;
constexpr unsigned int kHalfBits = 32;
constexpr int kRounds = 16;
constexpr unsigned int kMaxHexBytes = 4096;

bool IsSlot(int slot) { return slot == 0 || slot == 1; }

unsigned int RoundedUp(unsigned int size, unsigned int unit) {
  return (size + unit - 1) / unit * unit;
}

// The bytes of the blocks that a data operation works on: even no data take one.
unsigned int CoveringSize(unsigned int len) { return RoundedUp(std::max(len, 1u), kBlockSize); }

// The tables count positions from 1. The length of the table sets how many bits come out, so one
// function widens, narrows and reorders. The two arrays must not overlap.
template <size_t Size>
void Permute(const uint8_t (&table)[Size], const unsigned char* in, unsigned char* out) {
  for (size_t i = 0; i < Size; ++i) out[i] = in[table[i] - 1];
}

unsigned int ValueOfBits(const unsigned char* bits, int count) {
  unsigned int value = 0;
  for (int i = 0; i < count; ++i) value = value << 1 | bits[i];
  return value;
}

}  // namespace

int DesEncryptHex(const char* key, const unsigned char* data, unsigned int len, char** out) {
  return CDes().EncryptToHex(key, data, len, out);
}

int DesDecryptHex(const char* key, const char* hexText, char** out, int* outLen) {
  return CDes().DecryptFromHex(key, hexText, out, outLen);
}

void CDes::InitializeKey(const char* key, int slot) {
  if (!IsSlot(slot)) return;
  char bytes[kBlockSize] = {};
  std::string_view(key).copy(bytes, kBlockSize);
  Bit bits[kBlockBits], cd[56];
  BytesToBits(AsBytes(bytes), bits, kBlockBits);
  Permute(des::kPermutedChoice1, bits, cd);
  MakeSubKeys(cd, slot);
}

void CDes::EncryptBlock(const unsigned char* block, int slot) {
  if (!IsSlot(slot)) return;
  CipherBlock(Direction::kEncrypt, block, slot, m_byCipherBits);
  BitsToBytes(m_byCipherBlock, m_byCipherBits, kBlockBits);
}

void CDes::DecryptBlock(const unsigned char* block, int slot) {
  if (!IsSlot(slot)) return;
  CipherBlock(Direction::kDecrypt, block, slot, m_byPlainBits);
  BitsToBytes(m_byPlainBlock, m_byPlainBits, kBlockBits);
}

void CDes::EncryptData(const unsigned char* data, unsigned int len, int slot) {
  // With 8184 bytes the closing zero lands on index 8184; 8185 would round up to 8192 and put it
  // beyond the buffer.
  if (!IsSlot(slot) || len > kBufferSize - kBlockSize) return;
  const unsigned int size = CoveringSize(len);
  for (unsigned int at = 0; at < size; at += kBlockSize) {
    unsigned char block[kBlockSize] = {};
    std::copy_n(data + at, std::min(len - at, kBlockSize), block);
    EncryptBlock(block, slot);
    std::copy_n(m_byCipherBlock, kBlockSize, &m_pCipherBuffer[at]);
  }
  m_pCipherBuffer[size] = 0;
}

void CDes::DecryptData(const unsigned char* data, unsigned int len, int slot) {
  if (!IsSlot(slot) || len >= kBufferSize) return;
  for (unsigned int at = 0; at < CoveringSize(len); at += kBlockSize) {
    DecryptBlock(data + at, slot);
    // Stores no more than len bytes: 13 decipher two blocks but keep 8 + 5. An empty input still
    // deciphers a block, of which nothing is stored.
    std::copy_n(m_byPlainBlock, std::min(len - at, kBlockSize), &m_pPlainBuffer[at]);
  }
  m_pPlainBuffer[len] = 0;
}

int CDes::EncryptToHex(const char* key, const unsigned char* data, unsigned int len, char** out) {
  // Stays below the limit of EncryptData, which returns nothing and so could not report that it
  // did no work.
  if (len > kMaxHexBytes) return 0;
  InitializeKey(key, 0);
  EncryptData(data, len, 0);

  // RoundedUp, not CoveringSize: empty data give an empty text, although EncryptData has
  // enciphered a block of zeros.
  const unsigned int bitCount = 8 * RoundedUp(len, kBlockSize);
  std::vector<Bit> bits(bitCount);
  BytesToBits(GetCipherBuffer(), bits.data(), bitCount);
  *out = new char[bitCount / 4 + 1]();
  BitsToHex(*out, bits.data(), bitCount);
  return 1;
}

int CDes::DecryptFromHex(const char* key, const char* hexText, char** out, int* outLen) {
  std::string digits = hexText;
  if (digits.size() > 2 * kMaxHexBytes) return 0;
  InitializeKey(key, 0);
  // Four digits make two bytes, so no byte is left half filled: 5 digits become 8, which is 4
  // bytes.
  digits.resize(RoundedUp(digits.size(), 4), '0');

  const unsigned int bitCount = 4 * digits.size();
  std::vector<Bit> bits(bitCount);
  // Zeros fill out the last block, because DecryptData reads whole blocks: 4 bytes get room for 8.
  std::vector<unsigned char> cipher(CoveringSize(bitCount / 8));
  HexToBits(digits.c_str(), bits.data(), bitCount);
  BitsToBytes(cipher.data(), bits.data(), bitCount);
  DecryptData(cipher.data(), bitCount / 8, 0);

  *out = CopyToNewString(AsText(GetPlainBuffer()));
  *outLen = static_cast<int>(std::strlen(*out) + 1);
  return 1;
}

// The arrays behind this text and the next two are one character longer than what the getters
// write, so the last one stays a terminator.
char* CDes::GetCipherBitText() {
  for (unsigned int i = 0; i < kBlockBits; ++i) m_szBitText[i] = m_byCipherBits[i] ? '1' : '0';
  return m_szBitText;
}

char* CDes::GetCipherHex() {
  BitsToHex(m_szHexText, m_byCipherBits, kBlockBits);
  return m_szHexText;
}

char* CDes::GetPlainBlockText() {
  std::memcpy(m_szPlainText, m_byPlainBlock, kBlockSize);
  return m_szPlainText;
}

void CDes::MakeSubKeys(const Bit* cd, int slot) {
  constexpr int kHalf = 28;
  Bit halves[2 * kHalf];
  std::copy_n(cd, 2 * kHalf, halves);
  // The shifts add up from round to round, and the halves turn separately, so no bit crosses from
  // one to the other.
  for (int round = 0; round < kRounds; ++round) {
    for (Bit* half : {halves, halves + kHalf}) {
      std::rotate(half, half + des::kShifts[round], half + kHalf);
    }
    Permute(des::kPermutedChoice2, halves, m_bySubKey[slot][round]);
  }
}

void CDes::CipherBlock(Direction direction, const unsigned char* block, int slot, Bit* out) const {
  Bit bits[kBlockBits], halves[kBlockBits];
  BytesToBits(block, bits, kBlockBits);
  InitialPermutation(bits, halves);
  Bit* const left = halves;
  Bit* const right = halves + kHalfBits;
  for (int i = 0; i < kRounds; ++i) {
    // Taking the subkeys in reverse order is the whole difference between the directions.
    FeistelRound(left, right, direction == Direction::kEncrypt ? i : kRounds - 1 - i, slot);
  }
  // Cancels the swap that ends the last round; without this the same rounds would not decipher.
  std::swap_ranges(left, left + kHalfBits, right);
  Permute(des::kFinalPermutation, halves, out);
}

void CDes::FeistelRound(Bit* left, Bit* right, int round, int slot) const {
  Bit expanded[48], substituted[kHalfBits], permuted[kHalfBits];
  ExpandBits(right, expanded);
  XorBits(expanded, m_bySubKey[slot][round], sizeof expanded, expanded);
  SBoxSubstitute(expanded, substituted);
  PermuteP(substituted, permuted);
  XorBits(left, permuted, kHalfBits, left);
  // After this, left holds the old right half, and right the old left half XORed with the permuted
  // bits.
  std::swap_ranges(left, left + kHalfBits, right);
}

void CDes::InitialPermutation(const Bit* in, Bit* out) {
  Permute(des::kInitialPermutation, in, out);
}

void CDes::ExpandBits(const Bit* in, Bit* out) { Permute(des::kExpansion, in, out); }

void CDes::SBoxSubstitute(const Bit* in, Bit* out) {
  for (int box = 0; box < 8; ++box) {
    const Bit* group = in + 6 * box;
    // The outer bits choose the row and the inner four the column: 011011 gives row 1 and column
    // 13, so entry 29 in the first box.
    const unsigned int row = 2 * group[0] + group[5];
    const unsigned int column = ValueOfBits(group + 1, 4);
    NibbleToBits(des::kSBoxes[box * 64 + row * 16 + column], out + 4 * box);
  }
}

void CDes::PermuteP(const Bit* in, Bit* out) { Permute(des::kPermutationP, in, out); }

void CDes::BytesToBits(const unsigned char* bytes, Bit* bits, unsigned int n) {
  for (unsigned int i = 0; i < n; ++i) bits[i] = bytes[i / 8] >> (7 - i % 8) & 1;
}

void CDes::BitsToBytes(unsigned char* bytes, const Bit* bits, unsigned int n) {
  for (unsigned int i = 0; i < n / 8; ++i) bytes[i] = ValueOfBits(bits + 8 * i, 8);
}

void CDes::BitsToHex(char* hex, const Bit* bits, unsigned int n) {
  for (unsigned int i = 0; i < n / 4; ++i) hex[i] = HexDigit(ValueOfBits(bits + 4 * i, 4));
}

// Only the low four bits count, so letters of both cases read right and nothing is rejected.
void CDes::HexToBits(const char* hex, Bit* bits, unsigned int n) {
  for (unsigned int i = 0; i < n / 4; ++i) {
    const unsigned char c = hex[i];
    // Lowercase works because "a" gives 42, or 0x2a, whose low four bits are 10.
    NibbleToBits(c >= 'A' ? c - 'A' + 10 : c - '0', bits + 4 * i);
  }
}

void CDes::NibbleToBits(int v, Bit* bits) {
  for (int i = 0; i < 4; ++i) bits[i] = v >> (3 - i) & 1;
}

void CDes::XorBits(const Bit* a, const Bit* b, unsigned int n, Bit* out) {
  for (unsigned int i = 0; i < n; ++i) out[i] = a[i] ^ b[i];
}
