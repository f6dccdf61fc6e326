// A Windows thread needs the loader's lock both to begin and to end, and the unloading thread holds
// that lock. So Start waits until the thread has begun, and Join does not wait for its end, only
// for its last step out of this module.
#include "platform/module_thread.h"

#include "platform/owned.h"

namespace {

// Runs out only when the host starts the thread from a DllMain of its own.
constexpr DWORD kStartLimitMs = 500;

// Runs out only when the thread is stuck, as in a system call that loads a DLL.
constexpr DWORD kJoinLimitMs = 3000;

OwnedHandle NewEvent() { return OwnedHandle(CreateEventA(nullptr, TRUE, FALSE, nullptr)); }

}  // namespace

struct CModuleThread::State {
  static DWORD WINAPI Run(void* self) {
    State& state = *static_cast<State*>(self);
    SetEvent(state.started.get());
    state.procedure(state.parameter);

    // Once `left` is set this code may be unmapped, so the call that sets it must not return: its
    // alertable wait runs the queued ExitThread.
    QueueUserAPC(state.exitThread, GetCurrentThread(), 0);
    return SignalObjectAndWait(state.left.get(), GetCurrentThread(), INFINITE, TRUE);
  }

  LPTHREAD_START_ROUTINE procedure = nullptr;
  void* parameter = nullptr;
  // Looked up, because the address that the linker supplies may be a stub inside this module.
  PAPCFUNC exitThread = reinterpret_cast<PAPCFUNC>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "ExitThread")));
  OwnedHandle started = NewEvent();
  OwnedHandle left = NewEvent();
  OwnedHandle thread;
};

CModuleThread::CModuleThread() = default;

CModuleThread::~CModuleThread() { Join(); }

bool CModuleThread::Start(LPTHREAD_START_ROUTINE procedure, void* parameter) {
  auto state = std::make_unique<State>();
  if (!state->started || !state->left) return false;
  state->procedure = procedure;
  state->parameter = parameter;
  state->thread.reset(CreateThread(nullptr, 0, State::Run, state.get(), 0, nullptr));
  if (!state->thread) return false;
  m_state = std::move(state);
  WaitForSingleObject(m_state->started.get(), kStartLimitMs);
  return true;
}

void CModuleThread::Join() {
  if (!m_state) return;
  const HANDLE ends[] = {m_state->left.get(), m_state->thread.get()};
  if (WaitForMultipleObjects(2, ends, FALSE, kJoinLimitMs) == WAIT_TIMEOUT) {
    // The last resort: waiting on would hang the host, and leaving the thread would crash it.
    TerminateThread(m_state->thread.get(), 1);
    WaitForSingleObject(m_state->thread.get(), kJoinLimitMs);
  }
  m_state.reset();
}
