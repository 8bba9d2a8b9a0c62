#pragma once
// Turning horses into runners.

#include "core/horse_record.h"
#include "core/runner_record.h"

namespace pg {

// The player's runner for a race slot, built from the entered horse as it stands before the
// week's training (its age already raised at the turn of the year).
RunnerRecord PlayerRunner(const HorseRecord& horse);

}  // namespace pg
