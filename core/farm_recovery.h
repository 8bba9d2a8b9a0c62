#pragma once
// The start of the game when the saved farm cannot be read: instead of ending with the error
// alone, the game offers the newest backup that can.

#include "core/game.h"

namespace pg {

// When the farm itself can be read, names each of History.txt and Old.txt that cannot and
// leaves them as they are for the player to repair. Otherwise names the file, the line and the
// problem and offers the newest valid yearly backup (OK restores it, the damaged files moved
// aside into Save/Damaged; Cancel ends the program touching nothing). Without a valid backup
// it says so and ends the program.
void RecoverDamagedFarm(Game& game);

}  // namespace pg
