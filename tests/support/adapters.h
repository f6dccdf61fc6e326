// A machine with given network adapters.
#pragma once

#include <vector>

#include "support/seams.h"

using Addresses = std::vector<std::vector<BYTE>>;

inline Fake<ULONG(IP_ADAPTER_INFO*, ULONG*)> FakeAdapters(Addresses addresses) {
  return {seam::GetAdaptersInfo, [addresses](IP_ADAPTER_INFO* list, ULONG* size) -> ULONG {
            *size = addresses.size() * sizeof *list;
            if (!list) return addresses.empty() ? ERROR_NO_DATA : ERROR_BUFFER_OVERFLOW;
            for (size_t i = 0; i < addresses.size(); ++i) {
              list[i].Next = i + 1 < addresses.size() ? &list[i + 1] : nullptr;
              list[i].AddressLength = addresses[i].size();
              std::copy(addresses[i].begin(), addresses[i].end(), list[i].Address);
            }
            return ERROR_SUCCESS;
          }};
}
