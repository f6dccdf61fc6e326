// The hardware addresses that identify the machine in the run records.
#pragma once

// The room that GetMacAddressList needs: four addresses of eight bytes.
inline constexpr int kMacAddressListSize = 96;

// Writes the addresses of the first four adapters, as in "00:1A:2B:3C:4D:5E#00:50:56:C0:00:08",
// with a terminator. Returns the length, or -1 when there is no address. Any thread may call it.
int GetMacAddressList(char* out);
