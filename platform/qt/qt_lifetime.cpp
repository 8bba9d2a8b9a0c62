#include "platform/qt/qt_lifetime.h"

#include <cstdio>
#include <cstdlib>

namespace pg {

void QtLifetime::EndProgram() {
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace pg
