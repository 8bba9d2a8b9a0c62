#pragma once
// A built program run as a user runs it, its two output streams kept apart.

#include <string>
#include <vector>

namespace pg::testing {

struct ProgramRun {
  int exitCode = -1;  // -1 when it did not start, crashed or did not end within a minute
  std::string output;
  std::string errors;
};

enum class Display { Offscreen, None };

// Runs `program` (a file of the build folder, such as "paddock-sim") with `arguments`. With
// Display::None, Qt finds neither a display nor the offscreen platform to fall back on.
ProgramRun RunBuiltProgram(const std::string& program, const std::vector<std::string>& arguments,
                           Display display = Display::Offscreen);

}  // namespace pg::testing
