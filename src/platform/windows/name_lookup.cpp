// Name lookup for the libcurl that is linked in. A lookup on the recorder's thread would hold up an
// unload, and one on a thread of libcurl's would still run this DLL's code afterwards. So the
// linker sends libcurl's calls here, and the system does the work on a thread of its own.
#include <ws2tcpip.h>

#include <atomic>
#include <cstring>
#include <new>
#include <utility>

#include "platform/network.h"
#include "platform/owned.h"

namespace {

std::atomic<DWORD> g_stoppableThread = 0;
HANDLE g_stopEvent = nullptr;

// All that the system reads or writes while a lookup runs.
struct Lookup {
  ~Lookup() {
    if (result) FreeAddrInfoExW(result);
  }

  int Start(OVERLAPPED* asynchronous) {
    return GetAddrInfoExW(name, service, NS_ALL, nullptr, &hints, &result, nullptr, asynchronous,
                          nullptr, nullptr);
  }

  WCHAR name[NI_MAXHOST] = {};
  WCHAR service[NI_MAXSERV] = {};
  ADDRINFOEXW hints = {};
  ADDRINFOEXW* result = nullptr;
  OwnedHandle done{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  OVERLAPPED overlapped = {};
};

// Returns false when a stop request ended the wait. The system then goes on using the lookup.
bool RunToEnd(Lookup& lookup) {
  if (g_stoppableThread == GetCurrentThreadId() && lookup.done) {
    lookup.overlapped.hEvent = lookup.done.get();
    const int status = lookup.Start(&lookup.overlapped);
    if (status == WSA_IO_PENDING) {
      const HANDLE ends[] = {lookup.done.get(), g_stopEvent};
      return WaitForMultipleObjects(2, ends, FALSE, INFINITE) == WAIT_OBJECT_0;
    }
    // Before Windows 8 there is only the blocking form.
    if (status != WSAEINVAL && status != WSAEOPNOTSUPP) return true;
  }
  lookup.Start(nullptr);
  return true;
}

struct Address : addrinfo {
  sockaddr_storage storage;
};

// Wine ignores the hints, and lists each address once for every type of socket.
bool Matches(const ADDRINFOEXW& entry, const addrinfo& hints) {
  return (hints.ai_family == AF_UNSPEC || entry.ai_family == hints.ai_family) &&
         (entry.ai_socktype == 0 || entry.ai_socktype == hints.ai_socktype) &&
         entry.ai_addrlen <= sizeof(sockaddr_storage);
}

addrinfo* CopyAddresses(const ADDRINFOEXW* entry, const addrinfo& hints) {
  addrinfo* first = nullptr;
  // MinGW's header misspells the type of ai_next.
  for (addrinfo** next = &first; entry; entry = reinterpret_cast<ADDRINFOEXW*>(entry->ai_next)) {
    Address* address = Matches(*entry, hints) ? new (std::nothrow) Address() : nullptr;
    if (!address) continue;
    address->ai_family = entry->ai_family;
    address->ai_socktype = hints.ai_socktype;
    address->ai_addrlen = entry->ai_addrlen;
    address->ai_addr =
        static_cast<sockaddr*>(std::memcpy(&address->storage, entry->ai_addr, entry->ai_addrlen));
    *next = address;
    next = &address->ai_next;
  }
  return first;
}

template <int Size>
bool Widen(const char* text, WCHAR (&wide)[Size]) {
  return MultiByteToWideChar(CP_ACP, 0, text ? text : "0", -1, wide, Size) != 0;
}

int WSAAPI LookUp(const char* name, const char* service, const addrinfo* hints, addrinfo** result) {
  std::unique_ptr<Lookup> lookup(new (std::nothrow) Lookup);
  if (!lookup || !hints || !Widen(name, lookup->name) || !Widen(service, lookup->service)) {
    return EAI_FAIL;
  }
  lookup->hints.ai_family = hints->ai_family;
  lookup->hints.ai_socktype = hints->ai_socktype;
  if (!RunToEnd(*lookup)) {
    // Given up for good: the answer may come when this DLL is gone.
    lookup.release();
    return EAI_AGAIN;
  }
  *result = CopyAddresses(lookup->result, *hints);
  return *result ? 0 : EAI_NONAME;
}

void WSAAPI FreeAddresses(addrinfo* list) {
  while (list) delete static_cast<Address*>(std::exchange(list, list->ai_next));
}

}  // namespace

extern "C" {
decltype(&getaddrinfo) __wrap___imp_getaddrinfo = LookUp;
decltype(&freeaddrinfo) __wrap___imp_freeaddrinfo = FreeAddresses;
}

void WarmUpNetwork() {
  // A lookup that was given up runs in this library, which must therefore outlast ours.
  HMODULE sockets;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, "ws2_32.dll", &sockets);
  closesocket(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
  const addrinfo hints = {};
  addrinfo* addresses = nullptr;
  LookUp("localhost", nullptr, &hints, &addresses);
  FreeAddresses(addresses);
}

CStoppableNameLookup::CStoppableNameLookup(HANDLE stopEvent) {
  g_stopEvent = stopEvent;
  g_stoppableThread = GetCurrentThreadId();
}

CStoppableNameLookup::~CStoppableNameLookup() { g_stoppableThread = 0; }
