/*
 * Veltrank: usage statistics, the web message codec, gzip, the server's date and a lock.
 *
 * No function needs an earlier call, any thread may call any of them, and none throws. Texts are in
 * the system code page (936 on Linux); a null text is the empty text. The library copies what it
 * keeps. Unload it, or end the process, at any moment when no call is running.
 *
 * "The lock" is the one of Section_Begin. On Windows, the first RegUserInfo and GetServerTime start
 * Windows Sockets and load system libraries, so they are not for a DllMain.
 */
#ifndef VELTRANK_H
#define VELTRANK_H

#ifdef _WIN32
#define VELTRANK_API
#else
#define VELTRANK_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
class CStringArray;
extern "C" {
#else
typedef struct CStringArray CStringArray;
#endif

/* Results. A function that lists none always returns VELTRANK_OK. */
enum {
  VELTRANK_OK = 0,
  VELTRANK_GZIP_FAILED = -1,
  VELTRANK_REQUEST_FAILED = 4,
  VELTRANK_NO_DATE = 5,
  VELTRANK_CODEC_FAILED = 6
};

/* ---- Settings ---- */

/*
 * Names the configuration INI file by its full path, and logs that path. The file is read only when
 * a value is needed. Waits for the lock. Ordinal 5.
 */
VELTRANK_API int SetConfigInfoPath(const char* path);

/* Keeps two texts about the host software. `unused` is never read. Ordinal 4. */
VELTRANK_API int SetSoftInfo(const char* first, const void* unused, const char* second);

/* Keeps the host's main window, given as the low 32 bits of its handle. Ordinal 23. */
VELTRANK_API int SetMainHwnd(int window);

/* ---- Usage statistics ---- */

/*
 * Starts recording this run in "rockeyInfo.ini" beside the library: at once, every five minutes and
 * at unload. Three seconds after the first record, earlier runs are reported, so call
 * SetConfigInfoPath first. Another call changes the ids and the version of the same run. The first
 * call is not for a DllMain, nor for a thread that holds the lock while a DllMain may ask for it.
 *
 * The version is the first `versionLength` bytes at `version`, or those before a zero byte among
 * them. Waits for the lock. Ordinal 16.
 */
VELTRANK_API int RegUserInfo(int softId, int areaId, const char* version, int versionLength);

/*
 * Sets the run's key-use text, before or after RegUserInfo: entries "code,second code,mode" joined
 * by "|", with a user name as the second field in mode 9. At most 999 bytes are reported, and a run
 * without a valid entry is not reported at all. Waits for the lock. Ordinal 19.
 */
VELTRANK_API int SetUseRockeyInfo(const char* text);

/* ---- The server's date ---- */

/*
 * Asks the server that "UpdateNetUrl" of the configuration names, or the build's default while no
 * configuration file is named. Blocks for up to 3000 seconds, and reads the first MiB of the
 * answer. Not for a DllMain. Ordinal 15.
 *
 * Returns
 *   VELTRANK_OK              and sets `*days` to the days from 2011-01-01 to the server's date;
 *   VELTRANK_REQUEST_FAILED  when no answer came or the configuration lacks the key;
 *   VELTRANK_NO_DATE         when the answer holds no date of the years 1970 to 3000.
 */
VELTRANK_API int GetServerTime(int* days);

/* ---- The process-wide lock ---- */

/*
 * Take and leave the lock. Its holder may take it again, and leaves it once for each time. Records
 * and reports wait while the host holds it. A report holds it across all its requests, each of
 * which may take 3000 seconds when a server does not answer. Ordinals 21 and 22.
 */
VELTRANK_API int Section_Begin(void);
VELTRANK_API int Section_End(void);

/* ---- Web messages ---- */

/*
 * Convert a message to the web side's form (ordinal 7) and back (ordinal 8). Input and output are
 * both AES-128 ECB ciphertext, filled up with zero bytes, under the date key: the first 16
 * lowercase hexadecimal digits of the MD5 of the build's DateKeyWord followed by the local date as
 * "[2020-08-13]". Zero bytes at the end of a message are lost.
 *
 * No capacity is passed. The decode writes at most `inLen` bytes. With a public key of k bytes (128
 * for 1024 bits) the encode writes at most
 *     16 * ceil(4 * ceil(k * max(1, ceil(inLen / (k - 11))) / 3) / 16)
 * bytes; 2 * inLen + 2 * k always suffice.
 *
 * Each RSA block prints a line on standard output. The encode cannot tell a wrong date key.
 *
 * Both return
 *   VELTRANK_OK            and set `*outLen` to the bytes written;
 *   VELTRANK_CODEC_FAILED  with `out` and `*outLen` untouched.
 */
VELTRANK_API int DoQXWebEncode(const unsigned char* in, unsigned int inLen, unsigned char* out,
                               unsigned int* outLen);
VELTRANK_API int DoQXWebDecode(const unsigned char* in, unsigned int inLen, unsigned char* out,
                               unsigned int* outLen);

/* ---- Gzip ---- */

/*
 * Packs `inLen` bytes (fewer than 2^31) into one gzip member. `*outLen` holds the capacity of
 * `out`; inLen + inLen / 1000 + 32 bytes always suffice. Ordinal 25.
 *
 * Returns
 *   VELTRANK_OK           and sets `*outLen` to the member's length;
 *   a positive number     when `out` is too small: the count of input bytes not yet taken in;
 *   VELTRANK_GZIP_FAILED  for null or empty input, or when `out` proves too small only after all
 *                         input has been taken in.
 */
VELTRANK_API int gzipcompress(const unsigned char* in, unsigned int inLen, unsigned char* out,
                              unsigned int* outLen);

/*
 * Unpacks the first gzip member of `in`. `*outLen` holds the capacity of `out`. Give it one byte
 * more than the data need, and take a full buffer for a failure: at exact capacity, longer or
 * damaged data can pass for complete. Ordinal 26.
 *
 * Returns
 *   VELTRANK_OK           and sets `*outLen` to the bytes written, which is 0 for empty input;
 *   VELTRANK_GZIP_FAILED  for data that are not gzip, damaged or cut short.
 */
VELTRANK_API int gzipdecompress(const unsigned char* in, unsigned int inLen, unsigned char* out,
                                unsigned int* outLen);

/* ---- Memory ---- */

/*
 * Release a buffer (ordinal 3) or an array of texts (ordinal 17) that this library allocated, never
 * one of the host's own. Null does nothing. At present no function hands out either.
 */
VELTRANK_API int DeleteMem(void* buffer);
VELTRANK_API int DeleteMemStringArray(CStringArray* array);

#ifdef __cplusplus
}
#endif

#endif /* VELTRANK_H */
