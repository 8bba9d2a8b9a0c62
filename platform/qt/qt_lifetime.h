#pragma once
// Ending the program from anywhere, at once.

#include "core/platform.h"

namespace pg {

class QtLifetime : public LifetimeInterface {
 public:
  // Output is flushed, then the process ends without unwinding: nothing after it runs, and
  // no window or destructor gets a chance to act on a half-finished state.
  [[noreturn]] void EndProgram() override;
};

}  // namespace pg
