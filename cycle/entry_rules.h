#pragma once
// The weekly command of the selected horse and the rules for entering it in a race.

#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"

namespace pg {

// Why `horse`, as it stands now, could not run in race slot `slot` (1..3) of week `week`
// (0..47) of this season, or nothing when it could: the checks of EntryRefusal but the slot
// already held, in the same order.
std::optional<std::string> RaceRefusal(const GameState& state, const HorseRecord& horse,
                                       std::int16_t slot, std::int16_t week);

// Why `horse` may not run in race slot `slot` (1..3) of the current week, or nothing when it
// may. The checks run in a fixed order and the first that fails gives the message: age at
// the start of the season, wins for the class, sex, age for the race, and a slot that
// another horse already holds.
std::optional<std::string> EntryRefusal(const GameState& state, const HorseRecord& horse,
                                        std::int16_t slot);

// Whether the horse of row `row` holds race slot `slot` this week or could be entered in it.
bool OpenToEnter(const GameState& state, std::int16_t row, std::int16_t slot);

// The player (or the program) picks `command` for the horse in row `row`. The horse leaves
// any slot it held; a race choice that passes the rules takes its slot. An accepted choice is
// written into the horse; a refused one returns its message and changes nothing else.
std::optional<std::string> SelectCommand(GameState& state, std::int16_t row, std::int16_t command);

}  // namespace pg
