// paddock-sim check-data: every data and save file of a game folder against the record
// format and the field ranges. One line per problem, FILE:LINE: message; exit 1 if any.

#include <cstdio>

#include "apps/sim/commands.h"
#include "core/data_check.h"
#include "platform/disk_files.h"
#include "platform/game_folder.h"

namespace pg::sim {
namespace {

const Option kOptions[] = {
    {"dir", "DIR", "The game folder: its data in DIR/Data, its saves in DIR/Save."},
    {"seed", "S", "Accepted as by the other commands; nothing is drawn."},
};

int Run(const QCommandLineParser& line) {
  const CommandLineOptions options = SharedOptions(line);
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

}  // namespace

const Command kCheckDataCommand{
    .name = "check-data",
    .usage = "  check-data --dir DIR       check the data and save files in DIR\n",
    .options = kOptions,
    .run = Run,
    .strays = Strays::Arguments,
    .shared = Shared::DirOptional,
};

}  // namespace pg::sim
