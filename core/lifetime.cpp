#include "core/platform.h"

#include <cstdlib>

namespace pg {

void LifetimeInterface::Hold(std::unique_ptr<HeldUntilEnd> held) {
  held_.push_back(std::move(held));
}

void LifetimeInterface::EndProgram() {
  LetGo();
  End();
  // The compiler cannot see through the virtual call; no platform returns from it.
  std::abort();
}

void LifetimeInterface::LetGo() {
  while (!held_.empty()) held_.pop_back();
}

}  // namespace pg
