// paddock-sim: the game without windows, for checking data and advancing saved farms.

#include <cstdio>
#include <string_view>

#include "apps/sim/commands.h"

namespace {

int Usage() {
  std::fputs("usage: paddock-sim COMMAND [OPTIONS]\ncommands:\n", stderr);
  for (const pg::sim::Command& command : pg::sim::kCommands) std::fputs(command.usage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view name = argv[1];
  for (const pg::sim::Command& command : pg::sim::kCommands) {
    if (command.name == name) return command.run(argc - 2, argv + 2);
  }
  std::fprintf(stderr, "paddock-sim: unknown command %s\n", argv[1]);
  return Usage();
}
