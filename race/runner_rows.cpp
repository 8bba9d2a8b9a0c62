#include "race/runner_rows.h"

namespace pg {

RunnerRecord PlayerRunner(const HorseRecord& horse) {
  RunnerRecord runner;
  runner.Name = horse.Name;
  runner.Own = 1;
  return runner;
}

}  // namespace pg
