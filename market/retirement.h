#pragma once
// The rules of retirement that move rows and money; the questions and messages are the main
// window's (MainForm::MenuRetire).

#include <cstdint>

#include "core/game.h"

namespace pg {

// A stallion sells for 5000 times the triangular number of his G1 wins (5000, 15000, 30000,
// ...); nothing without a G1 win.
std::int32_t StallionPrice(std::int16_t g1Wins);

// Puts the mare from the scratch row 0 into row 1 as a broodmare that was never covered,
// resting; rows 1..HorseCount - 1 move down by one, so a closed row is filled again.
void KeepAsBroodmare(GameState& state);

}  // namespace pg
