/*
 * Runs the first steps of a week advance. It moves the week and year, copies each horse's race
 * command into the slot table and the runner table, and charges upkeep by horse count and
 * difficulty level.
 */
#include "cycle/calendar_step.h"

#include "core/numeric.h"
#include "race/runner_rows.h"

namespace pg {

void AdvanceCalendar(GameState& state) {
  FarmState& farm = state.Farm;
  // The last week rolls over to week 0, so weeks run from 0 to kWeeksPerYear - 1.
  if (farm.Week == kWeeksPerYear - 1) {
    farm.Week = 0;
    AddClamped(farm.Year, 1);
    for (int row = 1; row <= state.HorseCount; ++row) {
      AddClamped(state.Horses[row].Age, 1);
    }
  } else {
    AddClamped(farm.Week, 1);
  }
}

void TakeRaceEntries(GameState& state) {
  // Clearing first leaves empty any slot that no command names. When two horses name the same
  // slot, the later row takes it.
  for (int slot = 1; slot <= kRaceSlots; ++slot) state.RaceHorse[slot] = 0;
  for (int row = 1; row <= state.HorseCount; ++row) {
    const HorseRecord& horse = state.Horses[row];
    if (horse.Command >= 1 && horse.Command <= kRaceSlots) {
      state.RaceHorse[horse.Command] = static_cast<std::int16_t>(row);
      state.Runners[horse.Command] = PlayerRunner(horse);
    }
  }
}

std::int64_t UpkeepPerHorse(const FarmState& farm) {
  return std::int64_t{10} * farm.Stage;
}

void ChargeUpkeep(GameState& state) {
  FarmState& farm = state.Farm;
  // Six horses at stage 2 cost 6 x 20 = 120. The cost is reckoned in 64 bits and the funds are
  // clamped to 32.
  const std::int64_t upkeep = state.HorseCount * UpkeepPerHorse(farm);
  farm.Money = Clamp32(farm.Money - upkeep);
  Book(state.Ledger, PlayedYear(farm), LedgerKind::Upkeep, upkeep, state.HorseCount);
}

}  // namespace pg
