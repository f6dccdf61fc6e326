// Nothing to do here: other threads run on while the process exits.
#include "platform/exit_guard.h"

CExitGuard::CExitGuard() {}

CExitGuard::~CExitGuard() {}
