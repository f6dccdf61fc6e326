#include "usage/mac_address.h"

#include <algorithm>

#include "common/hex.h"
#include "platform/owned.h"

namespace {

constexpr int kMaxAdapters = 4;

// Returns null when there is no adapter or the query fails.
Owned<IP_ADAPTER_INFO, std::free> QueryAdapters() {
  ULONG size = 0;
  GetAdaptersInfo(nullptr, &size);
  if (size == 0) return nullptr;
  Owned<IP_ADAPTER_INFO, std::free> list(static_cast<IP_ADAPTER_INFO*>(std::malloc(size)));
  if (list && GetAdaptersInfo(list.get(), &size) != ERROR_SUCCESS) list.reset();
  return list;
}

}  // namespace

int GetMacAddressList(char* out) {
  const auto adapters = QueryAdapters();
  const IP_ADAPTER_INFO* adapter = adapters.get();
  int length = 0;
  for (int count = 0; adapter && count < kMaxAdapters; ++count, adapter = adapter->Next) {
    const UINT size = std::min<UINT>(adapter->AddressLength, sizeof adapter->Address);
    for (UINT i = 0; i < size; ++i, length += 3) {
      ByteToHex(adapter->Address[i], out + length);
      out[length + 2] = i + 1 < size ? ':' : '#';
    }
  }
  if (length == 0) return -1;
  out[--length] = '\0';
  return length;
}
