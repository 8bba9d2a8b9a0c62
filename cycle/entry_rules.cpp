/*
 * Decides whether a horse may enter a race slot and records each horse's weekly command.
 * RaceRefusal tests the horse against the Program entry for a slot and week. EntryRefusal adds the
 * check for an occupied slot in the current week. SelectCommand and OpenToEnter call EntryRefusal
 * and keep RaceHorse, the table that maps each slot to the row holding it (0 for none), in step
 * with the horses' commands.
 */
#include "cycle/entry_rules.h"
#include "core/texts.h"

namespace pg {
namespace {

bool IsRaceSlot(std::int16_t command) {
  return command >= 1 && command <= kRaceSlots;
}

// Results[1] counts all wins and Results[0] counts G1 wins, as BookResults tallies them. Class 0
// needs both counts. Classes 1 to 3 need 4 minus the class in wins, so class 1 needs three wins
// and class 3 needs one. Class 4 admits only horses without a win, and any other class admits all.
std::optional<std::string> ClassRefusal(const HorseRecord& horse, std::int16_t raceClass) {
  const std::int16_t wins = horse.Results[1];
  const std::int16_t g1Wins = horse.Results[0];
  switch (raceClass) {
    case 0:
      if (wins >= 5 && g1Wins >= 2) return std::nullopt;
      return Tr("EntryRules", "このレースへの出走には、５勝（うちＧ１２勝）以上が必要です。");
    case 1:
    case 2:
    case 3: {
      const int needed = 4 - raceClass;
      if (wins >= needed) return std::nullopt;
      return Fill(
          TrN("EntryRules", "このレースへの出走には、%1勝以上が必要です。", nullptr, needed),
          {std::to_string(needed)});
    }
    case 4:
      if (wins == 0) return std::nullopt;
      return Tr("EntryRules", "このレースには、未勝利馬しか出走させることができません。");
    default:
      return std::nullopt;
  }
}

// Limits 2 and 3 require exactly that age. Limit 4 admits horses aged 3 or younger. Any other
// value admits every age.
std::optional<std::string> AgeLimitRefusal(const HorseRecord& horse, std::int16_t ageLimit) {
  switch (ageLimit) {
    case 2:
      if (horse.Age == 2) return std::nullopt;
      return Tr("EntryRules", "このレースには、２歳馬しか出走させることができません。");
    case 3:
      if (horse.Age == 3) return std::nullopt;
      return Tr("EntryRules", "このレースには、３歳馬しか出走させることができません。");
    case 4:
      if (horse.Age <= 3) return std::nullopt;
      return Tr("EntryRules", "このレースには、４歳以上の馬を出走させることができません。");
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> RaceRefusal(const GameState& state, const HorseRecord& horse,
                                       std::int16_t slot, std::int16_t week) {
  // Two-year-olds race from July on.
  if (horse.Age == 2 && week < 24)
    return Tr("EntryRules", "２歳馬は７月からしかレースに出走させられません。");
  // A week read from a damaged save names no race; the remaining checks then have nothing
  // to test.
  if (week < 0 || week >= kWeeksPerYear) return std::nullopt;
  const ProgramEntry& race = state.Program[slot][week];
  if (auto refusal = ClassRefusal(horse, race.RaceClass)) return refusal;
  // Only SexLimit 0 with sex 1 is refused; every other pairing passes this check.
  if (race.SexLimit == 0 && horse.Sex == 1) {
    return Tr("EntryRules", "このレースには、牝馬しか出走させることができません。");
  }
  return AgeLimitRefusal(horse, race.AgeLimit);
}

std::optional<std::string> EntryRefusal(const GameState& state, const HorseRecord& horse,
                                        std::int16_t slot) {
  if (auto refusal = RaceRefusal(state, horse, slot, state.Farm.Week)) return refusal;
  // This runs after the race rules, so a horse that is both ineligible and blocked gets the rule's
  // message.
  if (state.RaceHorse[slot] != 0)
    return Tr("EntryRules", "レースに同時に２頭以上出走させることはできません。");
  return std::nullopt;
}

bool OpenToEnter(const GameState& state, std::int16_t row, std::int16_t slot) {
  // The horse already holding the slot passes here, because EntryRefusal would refuse it as the
  // slot's holder.
  return state.RaceHorse[slot] == row ||
         !EntryRefusal(state, state.Horses[static_cast<std::size_t>(row)], slot);
}

std::optional<std::string> SelectCommand(GameState& state, std::int16_t row, std::int16_t command) {
  HorseRecord& horse = state.Horses[row];
  // Freeing the held slot first lets a horse pick the slot it already holds without being refused
  // as that slot's occupant.
  if (IsRaceSlot(horse.Command)) state.RaceHorse[horse.Command] = 0;
  if (IsRaceSlot(command)) {
    if (auto refusal = EntryRefusal(state, horse, command)) return refusal;
    state.RaceHorse[command] = row;
  }
  horse.Command = command;
  return std::nullopt;
}

}  // namespace pg
