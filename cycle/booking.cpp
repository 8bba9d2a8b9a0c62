/*
 * Turns the week's race slots into money and tallies, records the week's starts, and handles the
 * sweep of every G1. BookResults reads the three slot tables RaceHorse, RaceRank and RacePrize by
 * slot, then zeroes them. BookStarts takes its starts from the slots as they stand before that
 * clearing. SweepG1 raises Stage once G1Flags are full.
 */
#include "cycle/booking.h"

#include "core/numeric.h"
#include "core/race_starts.h"
#include "core/texts.h"

namespace pg {

void BookResults(GameState& state) {
  FarmState& farm = state.Farm;
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    const std::int16_t row = state.RaceHorse[slot];
    // Row 0 marks a slot with no entry.
    if (row == 0) continue;
    HorseRecord& horse = state.Horses[row];
    const std::int16_t prize = state.RacePrize[slot];
    AddClamped(farm.Money, prize);
    // A zero prize adds no ledger line, though money and the totals still take the zero.
    if (prize != 0) Book(state.Ledger, PlayedYear(farm), LedgerKind::Prizes, prize);
    AddClamped(farm.TotalPrize, prize);
    AddClamped(horse.Prize, prize);
    AddClamped(horse.Races, 1);
    AddClamped(farm.TotalRaces, 1);
    const std::int16_t rank = state.RaceRank[slot];
    // Rank 0 is a G1 win and counts in both tally 0 and the win tally 1. Ranks above 3 change no
    // tally, but the race and the prize still count.
    if (rank == 0) {
      AddClamped(horse.Results[0], 1);
      AddClamped(horse.Results[1], 1);
      AddClamped(farm.FarmResults[0], 1);
      AddClamped(farm.FarmResults[1], 1);
    } else if (rank >= 1 && rank <= 3) {
      AddClamped(horse.Results[rank], 1);
      AddClamped(farm.FarmResults[rank], 1);
    }
    state.RaceHorse[slot] = 0;
    state.RaceRank[slot] = 0;
    state.RacePrize[slot] = 0;
  }
}

void BookStarts(Game& game) {
  const std::vector<StartRecord> starts = WeekStarts(game.state);
  if (starts.empty()) return;
  game.startsToSave = StartsWith(game.platform.files, game.platform.paths, starts);
}

void SweepG1(Game& game) {
  FarmState& farm = game.state.Farm;
  if (farm.G1Flags != kAllG1Flags) return;
  if (farm.Stage == 1) {
    game.Notify(Tr("Messages", "おめでとうございます！あなたは全ＧＩを制覇しました！"));
    game.Notify(Tr("Messages", "引き続き「エクストラモード」をお楽しみ下さい！"));
    // Clearing the flags restarts the sweep. At stage 2 and above the flags stay full, so every
    // later call raises Stage again, and from stage 3 on it does so with no message.
    farm.G1Flags = 0;
  } else if (farm.Stage == 2) {
    game.Notify(Tr("Messages", "「エクストラモード」全制覇おめでとうございます！"));
    game.Notify(Tr("Messages", "では、飽きるまでお楽しみ下さい！"));
    game.Notify(Tr("Messages", "それにしてもあなた…相当の暇人ですね？(笑)"));
  }
  AddClamped(farm.Stage, 1);
}

}  // namespace pg
