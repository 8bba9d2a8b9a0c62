#pragma once
// paddock-sim run from a shell, as a user runs it, for the tests of its commands.

#include <string>
#include <vector>

namespace pg::testing {

struct SimRun {
  int exitCode = -1;               // -1 when it did not start or did not exit by itself
  std::string output;              // standard output, and the error stream when merged
  std::vector<std::string> lines;  // the output's finished lines, without their '\n'
};

enum class SimErrors { Discard, Merge };

// Runs the built paddock-sim with `arguments` (split by the shell) and waits for it, in a
// locale that names no language unless `arguments` choose one with --lang.
SimRun RunPaddockSim(const std::string& arguments, SimErrors errors = SimErrors::Discard);

}  // namespace pg::testing
