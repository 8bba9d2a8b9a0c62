#pragma once
// paddock-sim play: plays a script of player actions through the game's windows, headless.

namespace pg::sim {

// `argc` and `argv` are the arguments after the command name. Returns the exit status.
int RunPlay(int argc, char** argv);

// The usage lines of the command, for the tool's help.
extern const char* const kPlayUsage;

}  // namespace pg::sim
