#include "support/seams.h"

// On Windows most calls go through a pointer in the table of imports, so that is wrapped as well.
#define SEAM(name, Result, parameters, arguments)                         \
  std::function<Result parameters>* seam::name = nullptr;                 \
  extern "C" {                                                            \
  Result __real_##name parameters;                                        \
  Result __wrap_##name parameters {                                       \
    return seam::name ? (*seam::name)arguments : __real_##name arguments; \
  }                                                                       \
  auto* __wrap___imp_##name = __wrap_##name;                              \
  }
#include "support/seams.inc"
