#pragma once
// Checks every data and save file of a game folder against the record format and the
// range of every field, without running the game: what paddock-sim check-data reports.

#include <string>
#include <vector>

#include "core/platform.h"

namespace pg {

struct DataProblem {
  std::string file;
  int line;  // 0 when the problem concerns the whole file
  std::string message;
};

struct DataCheckReport {
  std::vector<DataProblem> problems;
  int filesChecked = 0;
  int recordsChecked = 0;
};

DataCheckReport CheckGameFiles(FileInterface& files, const GamePaths& paths);

}  // namespace pg
