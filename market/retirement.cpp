#include "market/retirement.h"

#include "core/numeric.h"

namespace pg {

std::int32_t StallionPrice(std::int16_t g1Wins) {
  if (g1Wins <= 0) return 0;
  const std::int64_t wins = g1Wins;
  return Clamp32(wins * (wins + 1) / 2 * 5000);
}

void CloseRow(GameState& state, std::int16_t row) {
  state.Horses[0] = state.Horses[row];
  for (int k = row; k < state.HorseCount; ++k) state.Horses[k] = state.Horses[k + 1];
}

void KeepAsBroodmare(GameState& state) {
  for (int k = state.HorseCount - 1; k >= 1; --k) state.Horses[k + 1] = state.Horses[k];
  state.Horses[1] = state.Horses[0];
  state.Horses[1].Command = static_cast<std::int16_t>(Command::Rest);
  state.Horses[1].State = state::kBroodmare;
}

}  // namespace pg
