#pragma once
// paddock-sim advance: presses "次週に進む" on a saved farm, headless.

namespace pg::sim {

// `args` are the options after the command name. Returns the process exit code.
int RunAdvance(int argc, char** argv);

// The usage lines of the command, for the tool's help.
extern const char* const kAdvanceUsage;

}  // namespace pg::sim
