#pragma once
// What one week does to one horse: its command, weight and fatigue, absence, growth and
// decline, debut and birth.

#include <cstdint>

#include "core/game.h"

namespace pg {

// The horse's efficiency this week, 1 at its best, 0 or below once it has declined 20 points.
// The decline-and-fatigue share is kept in single precision, as the game has always stored
// it, so light speed training at decline 2 gains 8 points from a growth factor of 10, not 9.
double Efficiency(const HorseRecord& horse);

// The week of the horse in `row`, for any life stage. Charges the race or training fee and
// may injure the horse in training (with its message).
void HorseStep(Game& game, std::int16_t row);

// Rolls for an injury right after a training week of `level` (1 light .. 3 hard); an injured
// horse is sent away for 4 weeks per level and the player is told.
void RollInjury(Game& game, std::int16_t row, std::int16_t level);

}  // namespace pg
