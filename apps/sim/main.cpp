// paddock-sim: the game without windows, for checking data and advancing saved farms.

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "apps/sim/commands.h"

namespace {

// Used both for the first argument and for any argument after a command name.
bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

void PrintUsage(std::FILE* stream) {
  std::fputs(
      "usage: paddock-sim COMMAND [OPTIONS]\n"
      "       paddock-sim COMMAND --help\n"
      "       paddock-sim --help | --version\n"
      "The game without windows: checks a game folder's files, advances and plays saved farms,\n"
      "runs exhibition races and balance runs. advance, exhibition, odds and play print the\n"
      "game's texts in the language of --lang ja|en, or without it in the desktop's.\n"
      "commands:\n",
      stream);
  for (const pg::sim::Command* command : pg::sim::kCommands) std::fputs(command->usage, stream);
}

}  // namespace

// Exit status is 2 for a missing or unknown command and 0 for help or version; otherwise it is
// whatever the command returns.
int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  if (IsHelp(name)) {
    PrintUsage(stdout);
    return 0;
  }
  if (name == "--version" || name == "-v") {
    std::printf("paddock-sim %s\n", PADDOCK_VERSION);
    return 0;
  }
  for (const pg::sim::Command* command : pg::sim::kCommands) {
    if (command->name != name) continue;
    // A help flag anywhere after the command name wins over running it, so "odds --dir X --help"
    // prints the odds help.
    if (std::any_of(argv + 2, argv + argc, IsHelp)) {
      std::fputs(pg::sim::CommandHelp(*command).c_str(), stdout);
      return 0;
    }
    return pg::sim::RunCommandLine(*command, argc, argv);
  }
  std::fprintf(stderr, "paddock-sim: unknown command %s\n", argv[1]);
  PrintUsage(stderr);
  return 2;
}
