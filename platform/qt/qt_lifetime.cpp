/*
 * Ends the process at once with _Exit after flushing output. EndAfterFailure lets go of what is
 * held first.
 */
#include "platform/qt/qt_lifetime.h"

#include <cstdio>
#include <cstdlib>

namespace pg {

void QtLifetime::End() {
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

void QtLifetime::EndAfterFailure() {
  LetGo();
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace pg
