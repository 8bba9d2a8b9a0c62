#pragma once
// Booking the week's race results into the horses and the farm, and the sweep of every G1.

#include "core/game.h"

namespace pg {

// For each slot that had an entry: the prize and the race go to the horse and the farm, a
// win, second or third place to their tallies (a G1 win counts as a win too). The slot
// tables are cleared.
void BookResults(GameState& state);

// Adds the week's starts, as the race slots hold them before BookResults clears them, to the
// starts file that the week's saves write from now on (Game::startsToSave). A starts file that
// cannot be read is left as it is: the farm plays on without it.
void BookStarts(Game& game);

// Once every G1 race has been won the difficulty rises. The first sweep starts the extra
// mode afresh; the second keeps the flags full, so the level then rises every week, silently.
void SweepG1(Game& game);

}  // namespace pg
