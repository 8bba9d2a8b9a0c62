/*
 * Runs one horse's week in a fixed order. Away reasons set last week move to their continuing
 * forms, and the command is applied with an efficiency taken before anything else changes. Then
 * weight drifts, fatigue recovers, the maiden rule and the away countdown run, and abilities grow
 * or decline by the week of the year, before debut and birth. Every fee goes through Charge,
 * scaled by Stage and booked in the ledger. RollInjury runs inside training, after the fatigue has
 * risen.
 */
#include "cycle/horse_step.h"

#include <cstdint>

#include "core/latin_names.h"
#include "core/numeric.h"
#include "core/texts.h"

namespace pg {
namespace {

constexpr std::int16_t kInjuryFatigue = 50;
constexpr std::int16_t kForcedRestFatigue = 120;
constexpr std::int16_t kForcedRestWeeks = 8;
constexpr std::int16_t kPastureWeeks = 4;
constexpr std::int16_t kMaidenAwayWeeks = 200;
constexpr std::int32_t kRaceFee = 50;
constexpr std::int32_t kTrainingFee = 10;

// A training fee of 10 at stage 3 costs 30. The subtraction is done in 64 bits and clamped to 32.
void Charge(GameState& state, std::int32_t feePerStage, LedgerKind kind) {
  FarmState& farm = state.Farm;
  const std::int64_t fee = static_cast<std::int64_t>(feePerStage) * farm.Stage;
  farm.Money = Clamp32(static_cast<std::int64_t>(farm.Money) - fee);
  Book(state.Ledger, PlayedYear(farm), kind, fee);
}

// floor(factor x E x growth), the products taken left to right.
std::int64_t Gain(std::int16_t factor, double efficiency, std::int16_t growth) {
  // Factor 3, efficiency 0.5 and growth 7 give 1.5 x 7 = 10.5, which floors to 10.
  return Int(factor * efficiency * growth);
}

void Train(Game& game, std::int16_t row, std::int16_t level, bool speed, double efficiency) {
  HorseRecord& horse = game.state.Horses[row];
  if (speed) {
    AddClamped(horse.SP, Gain(level, efficiency, horse.SPGrowth));
  } else {
    AddClamped(horse.ST, Gain(level, efficiency, horse.STGrowth));
  }
  // Each training level costs 2 weight and adds 5 fatigue, so hard work costs 6 weight and adds 15
  // fatigue. The injury roll comes after this, so the new fatigue counts.
  AddClamped(horse.Weight, -2 * level);
  AddClamped(horse.Fatigue, 5 * level);
  RollInjury(game, row, level);
  Charge(game.state, kTrainingFee, LedgerKind::TrainingFees);
}

void ApplyCommand(Game& game, std::int16_t row, double efficiency) {
  HorseRecord& horse = game.state.Horses[row];
  switch (horse.Command) {
    // A race week gains speed at factor 3 and clears the command, so the horse does not race again
    // unless it is entered anew.
    case 1:
    case 2:
    case 3:
      AddClamped(horse.SP, Gain(3, efficiency, horse.SPGrowth));
      AddClamped(horse.Weight, -8);
      AddClamped(horse.Fatigue, 60);
      horse.Command = 0;
      Charge(game.state, kRaceFee, LedgerKind::RaceFees);
      break;
    case 4:
    case 5:
    case 6:
      // Commands 4 to 6 train speed and commands 7 to 9 train stamina, at levels 1 to 3.
      Train(game, row, static_cast<std::int16_t>(horse.Command - 3), /*speed=*/true, efficiency);
      break;
    case 7:
    case 8:
    case 9:
      Train(game, row, static_cast<std::int16_t>(horse.Command - 6), /*speed=*/false, efficiency);
      break;
    case 10:
      horse.Fatigue = 0;
      horse.AwayWeeks = kPastureWeeks;
      horse.Command = 0;
      horse.AwayReason = away::kPasture;
      break;
    // Command 0 and any unknown command change nothing here.
    default:
      break;
  }
}

void DriftWeight(Game& game, HorseRecord& horse) {
  std::int64_t gain = 1;
  // The gain runs from 1 to 5 while RandomUnit stays below 1.
  for (int draw = 0; draw < 4; ++draw) gain += Int(2.0 * game.RandomUnit());
  AddClamped(horse.Weight, gain);
}

void RecoverAndRest(HorseRecord& horse) {
  // Health 8 recovers 10 + 10 = 20 points.
  AddClamped(horse.Fatigue, -Int(10 + 1.25 * horse.Health));
  if (horse.Fatigue < 0) {
    horse.Fatigue = 0;
  } else if (horse.Fatigue > kForcedRestFatigue) {
    horse.Command = 0;
    horse.AwayWeeks = kForcedRestWeeks;
    horse.Fatigue = 0;
    horse.AwayReason = away::kForcedRest;
  }
}

// A four-year-old that never won has no race left to run; it stays away (the reason code is
// left alone: 0 with weeks away is how the stable tells this case).
void ApplyMaidenRule(HorseRecord& horse) {
  if (horse.Age == 4 && horse.Results[1] == 0) {
    horse.AwayWeeks = kMaidenAwayWeeks;
    horse.Command = 0;
  }
}

void CountDown(HorseRecord& horse) {
  // When the count reaches zero the reason clears. The maiden rule sets weeks but no reason.
  if (horse.AwayWeeks > 0) {
    --horse.AwayWeeks;
    if (horse.AwayWeeks == 0) horse.AwayReason = away::kNone;
  }
}

void GrowOrDecline(HorseRecord& horse, std::int16_t week) {
  // Weeks 0, 12, 24 and 36 are growth steps. While growth remains, decline drops by one per step,
  // but the last step sets it to 4. After growth ends, decline rises by 2 per step.
  if (week % 12 == 0) {
    if (horse.GrowthLeft != 0) {
      horse.Decline = horse.GrowthLeft == 1 ? std::int16_t{4} : Clamp16(horse.Decline - 1);
      AddClamped(horse.GrowthLeft, -1);
    } else {
      AddClamped(horse.Decline, 2);
    }
  }
  // Once growth is over, both abilities lose 10 every week, floored at 0.
  if (horse.GrowthLeft == 0) {
    AddClamped(horse.SP, -10);
    AddClamped(horse.ST, -10);
  }
  if (horse.SP < 0) horse.SP = 0;
  if (horse.ST < 0) horse.ST = 0;
}

void DebutAndBirth(HorseRecord& horse, std::int16_t week) {
  // At week 0 a two-year-old becomes a racehorse with weight reset to 20. At week 12 a newborn
  // becomes a foal.
  if (week == 0 && horse.Age == 2) {
    horse.State = state::kRacehorse;
    horse.Weight = 20;
  }
  if (week == 12 && horse.Age == 0) horse.State = state::kFoal;
}

}  // namespace

double Efficiency(const HorseRecord& horse) {
  // Decline 4 and fatigue 40 give a share of 0.2 + 0.2 = 0.4 in float, for an efficiency near 0.6.
  const auto share = static_cast<float>(horse.Decline / 20.0 + horse.Fatigue / 200.0);
  return 1.0 - static_cast<double>(share);
}

void HorseStep(Game& game, std::int16_t row) {
  HorseRecord& horse = game.state.Horses[row];
  // A reason set this week by injury or forced rest keeps its fresh form until the next step.
  if (horse.AwayReason == away::kForcedRest) horse.AwayReason = away::kResting;
  if (horse.AwayReason == away::kInjured) horse.AwayReason = away::kHealing;
  ApplyCommand(game, row, Efficiency(horse));
  DriftWeight(game, horse);
  RecoverAndRest(horse);
  ApplyMaidenRule(horse);
  CountDown(horse);
  const std::int16_t week = game.state.Farm.Week;
  GrowOrDecline(horse, week);
  DebutAndBirth(horse, week);
}

void RollInjury(Game& game, std::int16_t row, std::int16_t level) {
  HorseRecord& horse = game.state.Horses[row];
  // A horse with fatigue of 50 or below is never injured.
  if (horse.Fatigue <= kInjuryFatigue) return;
  // The roll has always been made in single precision; keep it so the odds stay the same.
  const float roll = game.RandomUnit() * 10000.0f;
  const std::int64_t over = horse.Fatigue - kInjuryFatigue;
  // The injury needs the square of the fatigue over 50 to exceed the roll. Fatigue 100 gives 2500,
  // so a roll below 2500 injures the horse.
  if (over * over <= Int(roll)) return;
  // Hard training (level 3) sends the horse away for 12 weeks.
  horse.AwayWeeks = Clamp16(4 * level);
  horse.Fatigue = 0;
  horse.Command = 0;
  horse.AwayReason = away::kInjured;
  game.Notify(
      Fill(Tr("Messages", "%1号に故障が発生!!"), {ShownName(horse.Name, game.state.Names)}));
}

}  // namespace pg
