// paddock-sim check-data: every data and save file of a game folder against the record
// format and the field ranges. One line per problem, FILE:LINE: message; exit 1 if any.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/sim/commands.h"
#include "core/data_check.h"
#include "platform/disk_files.h"
#include "platform/game_folder.h"

namespace pg::sim {

const char* const kCheckDataUsage =
    "  check-data --dir DIR       check the data and save files in DIR\n";

int RunCheckData(int argc, char** argv) {
  CommandLineOptions options;
  try {
    options = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (!options.rest.empty()) throw std::invalid_argument("unknown argument " + options.rest[0]);
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "paddock-sim check-data: %s\n", error.what());
    return 2;
  }
  const GamePaths paths = ResolveGamePaths(options.dir, CurrentFolderEnvironment());
  DiskFiles files;
  const DataCheckReport report = CheckGameFiles(files, paths);
  for (const DataProblem& problem : report.problems) {
    std::printf("%s:%d: %s\n", problem.file.c_str(), problem.line, problem.message.c_str());
  }
  if (!report.problems.empty()) return 1;
  std::printf("%d files, %d records: no problems found\n", report.filesChecked,
              report.recordsChecked);
  return 0;
}

}  // namespace pg::sim
