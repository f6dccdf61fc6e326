// The run-time holds its mutexes for a few instructions and never twice, so polling is enough.
#include "platform/windows/runtime_threads.h"

#include <pthread.h>

#include <atomic>
#include <cerrno>

#include "platform/win32.h"

namespace {

// Every other value, the static initialisers included, means that a mutex is free.
constexpr pthread_mutex_t kHeld = 1;

enum : pthread_once_t { kNotRun = PTHREAD_ONCE_INIT, kRunning, kDone };

// The run-time makes one key, under which it keeps all thread-local variables.
std::atomic<DWORD> g_key = TLS_OUT_OF_INDEXES;
void (*g_releaseValue)(void*) = nullptr;

struct KeyOwner {
  ~KeyOwner() {
    ReleaseRuntimeThreadData();
    if (g_key != TLS_OUT_OF_INDEXES) TlsFree(g_key);
  }
};

// Built before and destroyed after every other global, the run-time's own included.
[[gnu::init_priority(101)]] KeyOwner g_keyOwner;

}  // namespace

void ReleaseRuntimeThreadData() {
  if (g_key == TLS_OUT_OF_INDEXES) return;
  if (void* value = TlsGetValue(g_key)) g_releaseValue(value);
  TlsSetValue(g_key, nullptr);
}

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*) {
  return pthread_mutex_unlock(mutex);
}

int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }

int pthread_mutex_lock(pthread_mutex_t* mutex) {
  while (std::atomic_ref(*mutex).exchange(kHeld) == kHeld) Sleep(1);
  return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
  std::atomic_ref(*mutex).store(0);
  return 0;
}

// A waiter may always wake without cause, and then looks at its condition again.
int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t* mutex) {
  pthread_mutex_unlock(mutex);
  Sleep(1);
  return pthread_mutex_lock(mutex);
}

int pthread_cond_broadcast(pthread_cond_t*) { return 0; }

int pthread_once(pthread_once_t* once, void (*work)()) {
  const std::atomic_ref state(*once);
  if (pthread_once_t expected = kNotRun; state.compare_exchange_strong(expected, kRunning)) {
    work();
    state = kDone;
  }
  while (state != kDone) Sleep(1);
  return 0;
}

int pthread_key_create(pthread_key_t* key, void (*releaseValue)(void*)) {
  if (g_key != TLS_OUT_OF_INDEXES) return EAGAIN;
  g_releaseValue = releaseValue;
  *key = g_key = TlsAlloc();
  return g_key == TLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

void* pthread_getspecific(pthread_key_t key) { return TlsGetValue(key); }

int pthread_setspecific(pthread_key_t key, const void* value) {
  return TlsSetValue(key, const_cast<void*>(value)) ? 0 : EINVAL;
}
