// The gzip exports.
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "platform/owned.h"
#include "veltrank.h"

namespace {

// A 32 KB window, with the gzip wrapper and no other.
constexpr int kWindowBits = 31;
constexpr int kMemoryLevel = 8;
// The header's operating system (NTFS). zlib's own choice differs between the builds.
constexpr int kOperatingSystem = 11;

z_stream StreamOver(const unsigned char* in, unsigned int inLen, unsigned char* out,
                    unsigned int capacity) {
  z_stream stream = {};
  stream.next_in = in;
  stream.avail_in = inLen;
  stream.next_out = out;
  stream.avail_out = capacity;
  return stream;
}

}  // namespace

int gzipcompress(const unsigned char* in, unsigned int inLen, unsigned char* out,
                 unsigned int* outLen) {
  if (!in || inLen == 0 || !outLen) return VELTRANK_GZIP_FAILED;
  z_stream stream = StreamOver(in, inLen, out, *outLen);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    return VELTRANK_GZIP_FAILED;
  }
  const Owned<z_stream, deflateEnd> owner(&stream);
  gz_header header = {};
  header.os = kOperatingSystem;
  deflateSetHeader(&stream, &header);

  while (stream.avail_in != 0 && stream.avail_out != 0) {
    if (deflate(&stream, Z_NO_FLUSH) != Z_OK) return VELTRANK_GZIP_FAILED;
  }
  if (stream.avail_in != 0) return static_cast<int>(std::min<uInt>(stream.avail_in, INT_MAX));
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return VELTRANK_GZIP_FAILED;
  *outLen -= stream.avail_out;
  return VELTRANK_OK;
}

int gzipdecompress(const unsigned char* in, unsigned int inLen, unsigned char* out,
                   unsigned int* outLen) {
  if (!outLen) return VELTRANK_GZIP_FAILED;
  if (inLen == 0 || *outLen == 0) {
    *outLen = 0;
    return VELTRANK_OK;
  }
  z_stream stream = StreamOver(in, inLen, out, *outLen);
  if (inflateInit2(&stream, kWindowBits) != Z_OK) return VELTRANK_GZIP_FAILED;
  const Owned<z_stream, inflateEnd> owner(&stream);

  // zlib reports a full buffer and a cut-off member alike. Only the first is no failure.
  const int result = inflate(&stream, Z_FINISH);
  const bool bufferIsFull = result == Z_BUF_ERROR && stream.avail_out == 0;
  if (result != Z_STREAM_END && !bufferIsFull) return VELTRANK_GZIP_FAILED;
  *outLen -= stream.avail_out;
  return VELTRANK_OK;
}
