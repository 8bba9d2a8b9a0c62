#pragma once
// Ending the program from anywhere, at once.

#include "core/platform.h"

namespace pg {

class QtLifetime : public LifetimeInterface {
 public:
  // Ends the program after a failure the game cannot go on from (a full disk, say), with a
  // failure status, once what it holds has been let go of.
  [[noreturn]] void EndAfterFailure();

 private:
  // Output is flushed, then the process ends without unwinding: nothing after it runs, and
  // no window or destructor gets a chance to act on a half-finished state. What the program
  // holds has been let go of before.
  [[noreturn]] void End() override;
};

}  // namespace pg
