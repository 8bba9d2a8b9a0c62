#pragma once
// The commands of paddock-sim. A command is one file with its Run function and usage text;
// include its header here and add one line to kCommands.

#include <string_view>

#include "apps/sim/advance.h"
#include "apps/sim/backups.h"
#include "autoplay/balance_report.h"
#include "apps/sim/exhibition.h"
#include "apps/sim/odds.h"
#include "apps/sim/play.h"

namespace pg::sim {

// `argc` and `argv` are the arguments after the command's name, the shared options
// (--dir, --seed) included; --lang is taken out before. Returns the exit status.
using RunCommand = int (*)(int argc, char** argv);

int RunCheckData(int argc, char** argv);
extern const char* const kCheckDataUsage;

struct Command {
  std::string_view name;
  const char* usage;  // help lines, each indented by two spaces and ended by a line break
  RunCommand run;
  bool speaks = false;  // prints the game's texts, so takes --lang
};

inline const Command kCommands[] = {
    {"check-data", kCheckDataUsage, RunCheckData},
    {"advance", kAdvanceUsage, RunAdvance, true},
    {"balance", kBalanceUsage, RunBalance},
    {"exhibition", kExhibitionUsage, RunExhibition, true},
    {"play", kPlayUsage, RunPlay, true},
    {"odds", kOddsUsage, RunOdds, true},
    {"backups", kBackupsUsage, RunBackups},
    {"restore", kRestoreUsage, RunRestore},
};

}  // namespace pg::sim
