/*
 * Runs paddock-sim through the shell with popen, reads its output a byte at a time into both the
 * whole text and its finished lines, and turns the shell's status into an exit code.
 */
#include "testing/sim_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace pg::testing {

SimRun RunPaddockSim(const std::string& arguments, SimErrors errors) {
  // A locale that names no language: the tool speaks Japanese whatever the tester's is.
  const std::string command = "LANGUAGE= LC_ALL=C.UTF-8 " + std::string(PADDOCK_BINARY_DIR) +
                              "/paddock-sim " + arguments +
                              (errors == SimErrors::Merge ? " 2>&1" : " 2>/dev/null");
  SimRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string line;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
    run.output.push_back(static_cast<char>(c));
    // A last line with no '\n' stays in `output` but never reaches `lines`.
    if (c == '\n') {
      run.lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  const int status = ::pclose(pipe);
  // A run ended by a signal gives -1, as a pipe that never opened does.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace pg::testing
