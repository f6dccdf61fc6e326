/* Stands in for the name service in every test process, under Wine too, so that no query leaves
 * the machine: "localhost" and "service.test" are 127.0.0.1, "stalled.test" gets no answer for
 * four seconds, and no other name exists. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <netdb.h>
#include <string.h>
#include <unistd.h>

int getaddrinfo(const char* name, const char* service, const struct addrinfo* hints,
                struct addrinfo** result) {
  if (name && strcmp(name, "stalled.test") == 0) sleep(4);
  if (name && (strcmp(name, "localhost") == 0 || strcmp(name, "service.test") == 0)) {
    name = "127.0.0.1";
  }
  struct addrinfo numeric = {0};
  if (hints) numeric = *hints;
  numeric.ai_flags |= AI_NUMERICHOST;
  __typeof__(getaddrinfo)* next = dlsym(RTLD_NEXT, "getaddrinfo");
  return next(name, service, &numeric, result);
}
