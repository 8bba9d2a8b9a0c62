#pragma once
// The commands of paddock-sim. A command is one file with its usage text, its options and its
// Run function, gathered in one Command; declare it here and add it to kCommands.

#include "apps/sim/command_line.h"

namespace pg::sim {

extern const Command kCheckDataCommand;
extern const Command kAdvanceCommand;
extern const Command kBalanceCommand;
extern const Command kExhibitionCommand;
extern const Command kPlayCommand;
extern const Command kOddsCommand;
extern const Command kBackupsCommand;
extern const Command kRestoreCommand;

inline const Command* const kCommands[] = {
    &kCheckDataCommand, &kAdvanceCommand, &kBalanceCommand, &kExhibitionCommand,
    &kPlayCommand,      &kOddsCommand,    &kBackupsCommand, &kRestoreCommand,
};

}  // namespace pg::sim
