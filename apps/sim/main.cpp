// paddock-sim: the game without windows, for checking data and advancing saved farms.

#include <cstdio>
#include <string>
#include <string_view>

#include "apps/sim/advance.h"

namespace {

int Usage() {
  std::fputs(
      "usage: paddock-sim COMMAND [OPTIONS]\n"
      "commands:\n"
      "  check-data --dir DIR     check the data and save files in DIR\n",
      stderr);
  std::fputs(pg::sim::kAdvanceUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "advance") return pg::sim::RunAdvance(argc - 2, argv + 2);
  return Usage();
}
