/*
 * Prices a retired stallion by his G1 wins and returns a retired mare to the stable.
 */
#include "market/retirement.h"

#include "core/numeric.h"
#include "core/row_moves.h"

namespace pg {

std::int32_t StallionPrice(std::int16_t g1Wins) {
  if (g1Wins <= 0) return 0;
  // Widened so the product cannot overflow before Clamp32 bounds it.
  const std::int64_t wins = g1Wins;
  return Clamp32(wins * (wins + 1) / 2 * 5000);
}

void KeepAsBroodmare(GameState& state) {
  HorseRecord mare = state.Horses[0];
  mare.Command = static_cast<std::int16_t>(Command::Rest);
  mare.State = state::kBroodmare;
  PutInRow(state, 1, static_cast<std::int16_t>(state.HorseCount - 1), mare);
}

}  // namespace pg
