#pragma once
// The start of a week advance: the calendar moves on, the week's race entries are taken from
// the horses' commands, and the stable's upkeep is paid.

#include "core/game.h"

namespace pg {

// One week on; at the turn of the year every horse of the stable is a year older.
void AdvanceCalendar(GameState& state);

// Each race slot's entry is the horse whose command names the slot (or none), and that
// horse's runner is built into the slot's row of the runner table, from the horse as it
// stands before this week's work. Taken afresh here, so the horse that runs and the horse
// that is credited are the same even if rows moved since the entry was made.
void TakeRaceEntries(GameState& state);

// Ten per horse of every kind, times the difficulty level; may leave the funds negative.
std::int64_t UpkeepPerHorse(const FarmState& farm);
void ChargeUpkeep(GameState& state);

}  // namespace pg
