#pragma once
// Horses stored for the exhibition races, as a retirement that stores them leaves Save/Old.txt.

#include "core/game.h"
#include "core/horse_record.h"

namespace pg::testing {

// Adds the horse's record to Save/Old.txt, creating the file when needed.
void StoreHorse(Game& game, const HorseRecord& horse);

}  // namespace pg::testing
