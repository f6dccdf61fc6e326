#include "platform/module_thread.h"

#include <signal.h>
#include <unistd.h>

struct CModuleThread::State {
  static void* Run(void* self) {
    const State& state = *static_cast<State*>(self);
    state.procedure(state.parameter);
    return nullptr;
  }

  LPTHREAD_START_ROUTINE procedure = nullptr;
  void* parameter = nullptr;
  pid_t process = getpid();
  pthread_t thread = {};
};

CModuleThread::CModuleThread() = default;

CModuleThread::~CModuleThread() { Join(); }

bool CModuleThread::Start(LPTHREAD_START_ROUTINE procedure, void* parameter) {
  auto state = std::make_unique<State>();
  state->procedure = procedure;
  state->parameter = parameter;

  // The thread inherits a full mask: the host's signals are not for it, nor its SIGPIPE for the
  // host.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  const bool started = pthread_create(&state->thread, nullptr, State::Run, state.get()) == 0;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);

  if (started) m_state = std::move(state);
  return started;
}

void CModuleThread::Join() {
  // A forked child has no such thread.
  if (m_state && m_state->process == getpid()) pthread_join(m_state->thread, nullptr);
  m_state.reset();
}
