#pragma once
// Horses come into the stable's rows and leave them only through these. The race slots name the
// row of the horse entered in them, so every move carries the entries with the horses: a horse
// that leaves gives up its slot, and a horse that changes rows keeps its own.

#include <cstdint>

#include "core/game.h"

namespace pg {

// Takes the horse in `row` out into the scratch row 0; the rows after it move up by one. The
// caller drops the last row: until then it keeps a copy of the last horse.
void TakeOutRow(GameState& state, std::int16_t row);

// Puts `horse` into `row` of a stable whose rows 1..`count` hold horses: that row and the ones
// after it move down by one. The caller counts the new horse.
void PutInRow(GameState& state, std::int16_t row, std::int16_t count, const HorseRecord& horse);

}  // namespace pg
