#pragma once
// Turning horses into runners.

#include "core/horse_record.h"
#include "core/runner_record.h"

namespace pg {

// The player's runner for a race slot, built from the entered horse as it stands before the
// week's training (its age already raised at the turn of the year): a fifth of its abilities
// less five per win, weight and youth adjustments, guts for the close fight, and its style.
RunnerRecord PlayerRunner(const HorseRecord& horse);

// Fills an exhibition runner row from a stored horse: a fifth of its abilities, speed less 20,
// guts and style, no handicap. Distance, gate state and the player's mark are not touched.
void FillStoredRunner(RunnerRecord& row, const HorseRecord& stored);

}  // namespace pg
