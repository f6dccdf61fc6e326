#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <vector>

#include "platform/owned.h"

namespace {

// Every interface but loopback, which Windows does not list either.
std::vector<IP_ADAPTER_INFO> FindAdapters() {
  Owned<ifaddrs, freeifaddrs> interfaces;
  if (getifaddrs(OutPtr(interfaces)) != 0) return {};

  std::vector<IP_ADAPTER_INFO> adapters;
  for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    if (entry->ifa_flags & IFF_LOOPBACK) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    IP_ADAPTER_INFO& adapter = adapters.emplace_back();
    adapter.AddressLength = std::min<UINT>(link->sll_halen, sizeof adapter.Address);
    std::copy_n(link->sll_addr, adapter.AddressLength, adapter.Address);
  }
  return adapters;
}

}  // namespace

ULONG GetAdaptersInfo(IP_ADAPTER_INFO* list, ULONG* size) {
  const std::vector<IP_ADAPTER_INFO> adapters = FindAdapters();
  if (adapters.empty()) return ERROR_NO_DATA;
  const ULONG needed = adapters.size() * sizeof(IP_ADAPTER_INFO);
  if (!list || *size < needed) {
    *size = needed;
    return ERROR_BUFFER_OVERFLOW;
  }
  std::copy(adapters.begin(), adapters.end(), list);
  for (size_t i = 1; i < adapters.size(); ++i) list[i - 1].Next = &list[i];
  return ERROR_SUCCESS;
}
