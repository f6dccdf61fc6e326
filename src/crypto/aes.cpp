/*
 * Enciphers and deciphers one 16-byte block at a time. The constructor expands the key into round
 * keys once; a block operation then copies its input into the member state, changes it there round
 * by round and copies it out, so a second call on the same object overwrites it. Nr doubles as the
 * sign that a key is set: it stays 0 until a key size is accepted. Both substitution tables are
 * computed at compile time from field arithmetic.
 */
#include "crypto/aes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

using Box = std::array<uint8_t, 256>;

// Doubles b in GF(2^8). A bit pushed out at the top comes back as 0x1b: 0x57 gives 0xae, but 0xae
// gives 0x5c ^ 0x1b = 0x47.
constexpr uint8_t Xtime(uint8_t b) { return (b << 1) ^ (b & 0x80 ? 0x1b : 0); }

// By its definition: the inverse in GF(2^8), then the affine transformation. The powers of 3 run
// through every element but 0, and the inverse of 3^i is 3^(255 - i).
constexpr Box kSBox = [] {
  Box power = {1};
  for (int i = 1; i < 256; ++i) power[i] = Xtime(power[i - 1]) ^ power[i - 1];
  // Zero is no power of 3, so the loop does not reach its entry; 0x63 is the affine transformation
  // of 0.
  Box box = {0x63};
  for (int i = 0; i < 255; ++i) {
    const uint8_t b = power[255 - i];
    box[power[i]] =
        b ^ std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ 0x63;
  }
  return box;
}();

constexpr Box kInvSBox = [] {
  Box box = {};
  for (int i = 0; i < 256; ++i) box[kSBox[i]] = i;
  return box;
}();

// The first byte of each round constant. The other three are zero.
constexpr uint8_t kRcon[11] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

void Substitute(uint8_t (&state)[4][4], const Box& box) {
  for (auto& row : state) {
    for (uint8_t& b : row) b = box[b];
  }
}

// The first byte of a row is the lowest of the little-endian word, so moving bytes left means
// rotating the word right.
void RotateLeft(uint8_t (&row)[4], int count) {
  static_assert(std::endian::native == std::endian::little);
  const uint32_t rotated = std::rotr(std::bit_cast<uint32_t>(row), 8 * count);
  std::memcpy(row, &rotated, sizeof row);
}

// Multiplies each column by the circulant matrix whose first row has these four factors. With the
// state laid out twice, every byte finds the rest of its column 4, 8 and 12 places on, so the
// compiler can work on all sixteen at once.
template <auto Mul0, auto Mul1, auto Mul2, auto Mul3>
void MixWith(uint8_t (&state)[4][4]) {
  uint8_t s[2 * sizeof state], mixed[sizeof state];
  std::memcpy(s, state, sizeof state);
  std::memcpy(s + sizeof state, state, sizeof state);
  // Rows lie 4 bytes apart, so k = 13, row 3 of column 1, takes places 13, 17, 21 and 25: rows 3,
  // 0, 1 and 2 of that column.
  for (size_t k = 0; k < sizeof state; ++k) {
    mixed[k] = Mul0(s[k]) ^ Mul1(s[k + 4]) ^ Mul2(s[k + 8]) ^ Mul3(s[k + 12]);
  }
  std::memcpy(state, mixed, sizeof state);
}

}  // namespace

KAES::KAES(int keySize, const unsigned char* cipherKey) {
  SetKeySize(keySize);
  if (!HasKey()) return;
  std::copy_n(cipherKey, keySize, key);
  KeyExpansion();
}

void KAES::Cipher(const unsigned char* in, unsigned char* out) {
  // Without a key LoadState is not reached, so the state still holds its initial zeros.
  if (!HasKey()) return StoreState(out);
  LoadState(in);
  AddRoundKey(0);
  for (int round = 1; round <= Nr; ++round) {
    SubBytes();
    ShiftRows();
    if (round < Nr) MixColumns();
    AddRoundKey(round);
  }
  StoreState(out);
}

// Undoes the steps of Cipher from last to first. Cipher adds round key 0 before it mixes columns
// at all, so InvMixColumns is left out there.
void KAES::InvCipher(const unsigned char* in, unsigned char* out) {
  if (!HasKey()) return StoreState(out);
  LoadState(in);
  AddRoundKey(Nr);
  for (int round = Nr - 1; round >= 0; --round) {
    InvShiftRows();
    InvSubBytes();
    AddRoundKey(round);
    if (round > 0) InvMixColumns();
  }
  StoreState(out);
}

void KAES::SetKeySize(int keySize) {
  if (keySize != 16 && keySize != 24 && keySize != 32) return;
  Nk = keySize / 4;
  Nr = Nk + 6;
}

void KAES::KeyExpansion() {
  std::copy_n(key, 4 * Nk, w);
  for (int i = Nk; i < (Nr + 1) * Nb; ++i) {
    const uint8_t* previous = &w[4 * (i - 1)];
    uint8_t temp[4];
    if (i % Nk == 0) {
      RotWord(previous, temp);
      SubWord(temp, temp);
      // With a 16-byte key i reaches 43, so the index reaches 10, the last entry.
      temp[0] ^= kRcon[i / Nk];
    } else if (Nk > 6 && i % Nk == 4) {
      SubWord(previous, temp);
    } else {
      std::copy_n(previous, 4, temp);
    }
    for (int b = 0; b < 4; ++b) w[4 * i + b] = w[4 * (i - Nk) + b] ^ temp[b];
  }
}

void KAES::SubWord(const unsigned char* in, unsigned char* out) {
  for (int b = 0; b < 4; ++b) out[b] = kSBox[in[b]];
}

void KAES::RotWord(const unsigned char* in, unsigned char* out) {
  std::rotate_copy(in, in + 1, in + 4, out);
}

void KAES::LoadState(const unsigned char* in) {
  for (int k = 0; k < kBlockSize; ++k) state[k % 4][k / 4] = in[k];
}

void KAES::StoreState(unsigned char* out) const {
  for (int k = 0; k < kBlockSize; ++k) out[k] = state[k % 4][k / 4];
}

void KAES::AddRoundKey(int round) {
  for (int k = 0; k < kBlockSize; ++k) state[k % 4][k / 4] ^= w[round * kBlockSize + k];
}

void KAES::SubBytes() { Substitute(state, kSBox); }

void KAES::InvSubBytes() { Substitute(state, kInvSBox); }

void KAES::ShiftRows() {
  for (int r = 1; r < 4; ++r) RotateLeft(state[r], r);
}

void KAES::InvShiftRows() {
  // A left turn by 4 - r completes the turn by r that ShiftRows made.
  for (int r = 1; r < 4; ++r) RotateLeft(state[r], Nb - r);
}

void KAES::MixColumns() { MixWith<GfMul02, GfMul03, GfMul01, GfMul01>(state); }

void KAES::InvMixColumns() { MixWith<GfMul0E, GfMul0B, GfMul0D, GfMul09>(state); }

uint8_t KAES::GfMul01(uint8_t b) { return b; }
uint8_t KAES::GfMul02(uint8_t b) { return Xtime(b); }
uint8_t KAES::GfMul03(uint8_t b) { return Xtime(b) ^ b; }
uint8_t KAES::GfMul09(uint8_t b) { return Xtime(Xtime(Xtime(b))) ^ b; }
// Factors add by XOR: 0x0b is 0x09 ^ 0x02, and 0x0e below is 0x0d ^ 0x03.
uint8_t KAES::GfMul0B(uint8_t b) { return GfMul09(b) ^ Xtime(b); }
uint8_t KAES::GfMul0D(uint8_t b) { return GfMul09(b) ^ Xtime(Xtime(b)); }
uint8_t KAES::GfMul0E(uint8_t b) { return GfMul0D(b) ^ GfMul03(b); }
