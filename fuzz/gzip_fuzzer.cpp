/*
 * Runs both gzip functions at four output capacities, then packs and unpacks the input with enough
 * room and compares.
 */
#include <vector>

#include "fuzzer.h"
#include "veltrank.h"

void Fuzz(const std::string& input) {
  for (const unsigned int capacity : {1u, 20u, 692u, 65536u}) {
    for (const auto function : {gzipcompress, gzipdecompress}) {
      std::vector<unsigned char> out(capacity);
      unsigned int length = capacity;
      const int result = function(BytesOf(input), input.size(), out.data(), &length);
      // A failed call must leave the length at the capacity passed in.
      Require(result == 0 ? length <= capacity : length == capacity);
    }
  }
  // gzipcompress reports failure for empty input, so there is no round trip to check.
  if (input.empty()) return;

  // The room that the header promises is enough, and what is packed comes back.
  std::vector<unsigned char> packed(input.size() + input.size() / 1000 + 32);
  std::string unpacked(input.size(), '\0');
  unsigned int packedSize = packed.size(), size = unpacked.size();
  Require(gzipcompress(BytesOf(input), input.size(), packed.data(), &packedSize) == 0);
  Require(gzipdecompress(packed.data(), packedSize, BytesOf(unpacked), &size) == 0);
  Require(unpacked == input);
}
