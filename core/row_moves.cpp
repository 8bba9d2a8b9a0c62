/*
 * Moves horses between stable rows and renumbers the race-slot entries to match. Taking a row out
 * moves the later rows up and clears that row's entry. Putting a horse in moves the rows from
 * there down and shifts the entries at or after it.
 */
#include "core/row_moves.h"

namespace pg {

void TakeOutRow(GameState& state, std::int16_t row) {
  state.Horses[0] = state.Horses[row];
  for (int k = row; k < state.HorseCount; ++k) state.Horses[k] = state.Horses[k + 1];
  for (std::int16_t& entered : state.RaceHorse) {
    if (entered == row) {
      entered = 0;
    } else if (entered > row) {
      --entered;
    }
  }
}

void PutInRow(GameState& state, std::int16_t row, std::int16_t count, const HorseRecord& horse) {
  for (int k = count; k >= row; --k) state.Horses[k + 1] = state.Horses[k];
  state.Horses[row] = horse;
  for (std::int16_t& entered : state.RaceHorse) {
    if (entered >= row) ++entered;
  }
}

}  // namespace pg
