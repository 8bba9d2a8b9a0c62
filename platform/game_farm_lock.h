#pragma once
// The game's side of the farm's lock: taken before anything of the farm is read or written, held
// until the program ends, and the player's word when its holder cannot be checked.

#include "core/platform.h"

namespace pg {

// Takes the farm's lock and gives it to the lifetime, which lets go of it however the game ends.
// A lock whose holder cannot be checked from this computer (a game of another computer, an
// unreadable lock file) is taken over when the player says the farm may be opened. False when
// the game may not play the farm: the player has been told why, or said not to open it, and
// nothing has changed.
bool TakeFarmForGame(Platform& platform);

}  // namespace pg
