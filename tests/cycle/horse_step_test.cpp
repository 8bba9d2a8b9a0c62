/*
 * Checks HorseStep, the weekly update of one horse, on row 1 with random draws queued by the test.
 * The cases cover gains computed in single precision, fees scaled by Stage, weight drift, the
 * injury roll, recovery, forced rest and count-downs of time away. They also cover growth and
 * decline at quarter weeks, debut and birth, and the turn of the year through AdvanceCalendar.
 * Each case calls AddRacehorse again, which resets row 1, so no state carries over between cases.
 */
#include "cycle/horse_step.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cycle/calendar_step.h"
#include "tests/cycle/cycle_fixture.h"

namespace pg {
namespace {

using testing::CycleFixture;

class HorseStepTest : public ::testing::Test, protected CycleFixture {
 protected:
  // A week that is no quarter week, so growth leaves the abilities alone.
  void SetUp() override { game.state.Farm.Week = 5; }
  HorseRecord& Horse() { return game.state.Horses[1]; }
  void Step() { HorseStep(game, 1); }
};

struct GainCase {
  std::int16_t decline, fatigue, command, growth;
  int spChange, stChange;
};

TEST_F(HorseStepTest, TrainingAndRaceGainsFollowEfficiencyInSinglePrecision) {
  // The notes' efficiencies fit 1 minus decline/20: decline 2 gives 0.9 and decline 24 gives -0.2.
  // Commands 4 and 1 multiply efficiency by growth, command 8 by twice growth, and commands 6 and
  // 9 by three times growth.
  const GainCase cases[] = {
      {2, 0, 4, 10, 8, 0},    // 0.9 held in single precision is just below 0.9: 8, not 9
      {2, 0, 6, 10, 26, 0},   // hard: 26, not 27
      {24, 0, 8, 8, 0, -4},   // E = -0.2: floor(-3.2) loses 4
      {0, 40, 1, 10, 23, 0},  // race: 0.2 held in single precision is just above 0.2
      {4, 0, 9, 7, 0, 16},    // hard stamina: 3 x 0.8 x 7 = 16.8, less a hair
      {0, 0, 0, 10, 0, 0},    // rest
      {0, 0, 10, 10, 0, 0},   // pasture
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "decline " << c.decline << " command " << c.command);
    HorseRecord& horse = AddRacehorse(1);
    horse.Decline = c.decline;
    horse.Fatigue = c.fatigue;
    horse.Command = c.command;
    horse.SPGrowth = horse.STGrowth = c.growth;
    Step();
    EXPECT_EQ(horse.SP, 300 + c.spChange);
    EXPECT_EQ(horse.ST, 300 + c.stChange);
  }
}

struct CommandCase {
  std::int16_t command;
  int weight, fatigue;  // after the week, with the weight draws all 0 and Health 0
  std::int16_t commandAfter;
  std::int32_t money;  // from 10000 at Stage 3
};

TEST_F(HorseStepTest, CommandsChargeTheirFeeAndSetWeightAndFatigue) {
  // Each row is the command's weight loss and fatigue load, less the recovery of 10 at Health 0,
  // plus a drift of 1. At Stage 3 the race fee of 150 and the training fee of 30 fit 50 and 10 per
  // unit of Stage. Pasture (command 10) is free and leaves fatigue at 0.
  const CommandCase cases[] = {
      {2, 20 - 8 + 1, 30 + 60 - 10, 0, 10000 - 150},
      {5, 20 - 4 + 1, 30 + 10 - 10, 5, 10000 - 30},
      {7, 20 - 2 + 1, 30 + 5 - 10, 7, 10000 - 30},
      {0, 20 + 1, 30 - 10, 0, 10000},
      {10, 20 + 1, 0, 0, 10000},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.command);
    HorseRecord& horse = AddRacehorse(1);
    horse.Weight = 20;
    horse.Fatigue = 30;  // no injury risk
    horse.Command = c.command;
    random.fallback = 0.0f;
    game.state.Farm.Money = 10000;
    game.state.Farm.Stage = 3;
    Step();
    EXPECT_EQ(horse.Weight, c.weight);
    EXPECT_EQ(horse.Fatigue, c.fatigue);
    EXPECT_EQ(horse.Command, c.commandAfter);
    EXPECT_EQ(game.state.Farm.Money, c.money);
  }
}

TEST_F(HorseStepTest, WeightDriftsByOneToFive) {
  // Every draw takes the fallback value, and weight starts at 0, so the weight read back is the
  // drift itself.
  const std::pair<float, int> cases[] = {{0.0f, 1}, {0.4999f, 1}, {0.5f, 5}, {0.9999f, 5}};
  for (const auto& [draw, gain] : cases) {
    HorseRecord& horse = AddRacehorse(1);
    random.values.clear();
    random.fallback = draw;
    Step();
    EXPECT_EQ(horse.Weight, gain) << draw;
  }
}

struct InjuryCase {
  std::int16_t fatigue;  // before a week of the given training
  std::int16_t command;
  float draw;
  bool injured;
  bool drawn;  // whether the roll took a random value
};

TEST_F(HorseStepTest, InjuryRollUsesTheSquareOfFatigueOverFiftyInSinglePrecision) {
  // Fatigue is read after the load and before recovery (115 + 15 = 130, 46 + 5 = 51). The horse is
  // injured when the draw times 10000 is below (fatigue - 50) squared. So 130 gives 6400, and from
  // 150 the square reaches 10000.
  const InjuryCase cases[] = {
      {115, 6, 0.6399f, true, true},  // 130: 6400 > 6399
      {115, 6, 0.64f, false, true},   // u x 10000 rounds to 6400 in single precision
      {46, 4, 0.0f, true, true},      // 51: 1 > 0
      {45, 4, 0.0f, false, false},    // 50 is no risk, and no value is drawn
      {200, 6, 0.9999f, true, true},  // from 150 on the horse is always injured
  };
  for (const InjuryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fatigue << " draw " << c.draw);
    HorseRecord& horse = AddRacehorse(1);
    horse.Fatigue = c.fatigue;
    horse.Command = c.command;
    horse.Weight = 0;
    // For the speed commands 4 and 6, levels 1 and 3 give 3 and 11 weeks away and weights of -1
    // and -5.
    const std::int16_t level = static_cast<std::int16_t>(c.command - 3);
    random.values = {c.draw};
    random.fallback = 0.0f;
    random.draws = 0;
    scripted.dialogs.transcript.clear();
    game.state.Farm.Money = 1000;
    Step();
    // Each step takes four draws, and the injury roll adds a fifth only when fatigue is above 50.
    EXPECT_EQ(random.draws, c.drawn ? 5 : 4);
    if (c.injured) {
      EXPECT_EQ(horse.AwayWeeks, 4 * level - 1);
      EXPECT_EQ(horse.AwayReason, away::kInjured);
      EXPECT_EQ(horse.Command, 0);
      EXPECT_EQ(horse.Fatigue, 0);
      EXPECT_EQ(Messages(), std::vector<std::string>{"Notify: テストホース号に故障が発生!!"});
    } else {
      EXPECT_EQ(horse.AwayWeeks, 0);
      EXPECT_EQ(horse.Command, c.command);
      EXPECT_TRUE(Messages().empty());
    }
    // The week's gain, weight loss and fee stand either way.
    EXPECT_NE(horse.SP, 300);
    EXPECT_EQ(horse.Weight, -2 * level + 1);
    EXPECT_EQ(game.state.Farm.Money, 1000 - 10);
  }
}

struct RestCase {
  std::int16_t fatigue;  // before a hard speed week (+15), Health 0 (-10)
  bool forcedRest;
};

TEST_F(HorseStepTest, ForcedRestAboveOneHundredTwentyAfterRecovery) {
  // 115 + 15 - 10 = 120 goes on training, while 116 ends at 121 and is rested. With a draw of
  // 0.9999, 131 (a risk of 81 squared, 6561) causes no injury.
  for (const RestCase c : {RestCase{115, false}, RestCase{116, true}}) {
    HorseRecord& horse = AddRacehorse(1);
    horse.Fatigue = c.fatigue;
    horse.Command = 6;
    random.values = {0.9999f};
    Step();
    if (c.forcedRest) {
      EXPECT_EQ(horse.Fatigue, 0);
      EXPECT_EQ(horse.AwayWeeks, 7);
      EXPECT_EQ(horse.AwayReason, away::kForcedRest);
      EXPECT_EQ(horse.Command, 0);
    } else {
      EXPECT_EQ(horse.Fatigue, 120);
      EXPECT_EQ(horse.AwayWeeks, 0);
      EXPECT_EQ(horse.Command, 6);
    }
  }
}

TEST_F(HorseStepTest, RecoveryFollowsHealthAndStopsAtZero) {
  // Health 0 to 3 recover 10 plus Health each week, and Health 4 recovers 15.
  const std::pair<std::int16_t, int> cases[] = {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 15}};
  for (const auto& [health, recovery] : cases) {
    HorseRecord& horse = AddRacehorse(1);
    horse.Health = health;
    horse.Fatigue = 50;
    Step();
    EXPECT_EQ(horse.Fatigue, 50 - recovery) << health;
  }
  HorseRecord& rested = AddRacehorse(1);
  rested.Fatigue = 4;
  Step();
  EXPECT_EQ(rested.Fatigue, 0);
}

// Weeks away and the reason code after each of a run of advances.
struct Absence {
  std::int16_t weeks, reason;
};

void ExpectAbsences(HorseRecord& horse, const std::vector<Absence>& expected,
                    const std::function<void()>& step) {
  for (std::size_t week = 0; week < expected.size(); ++week) {
    step();
    EXPECT_EQ(horse.AwayWeeks, expected[week].weeks) << "advance " << week + 1;
    EXPECT_EQ(horse.AwayReason, expected[week].reason) << "advance " << week + 1;
  }
}

TEST_F(HorseStepTest, PastureAndForcedRestCountDown) {
  HorseRecord& grazing = AddRacehorse(1);
  grazing.Command = 10;
  grazing.Fatigue = 90;
  // Pasture takes the horse away for 3 weeks with reason 1 and frees its command when the count
  // ends.
  ExpectAbsences(grazing, {{3, 1}, {2, 1}, {1, 1}, {0, 0}, {0, 0}}, [this] { Step(); });
  EXPECT_EQ(grazing.Command, 0);

  HorseRecord& tired = AddRacehorse(1);
  tired.Command = 1;
  tired.Fatigue = 80;  // + 60 - 10 = 130
  // The first week of forced rest shows reason 2 and later weeks show reason 3.
  ExpectAbsences(tired, {{7, 2}, {6, 3}, {5, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 0}},
                 [this] { Step(); });

  HorseRecord& hurt = AddRacehorse(1);
  hurt.Command = 8;
  hurt.Fatigue = 190;
  random.values = {0.0f};
  // A draw of 0.0 injures at this fatigue; reason 4 likewise becomes 5 after the first week.
  ExpectAbsences(hurt, {{7, 4}, {6, 5}}, [this] { Step(); });
}

TEST_F(HorseStepTest, FourYearOldMaidenIsSentAwayEveryWeekOfTheYear) {
  HorseRecord& maiden = AddRacehorse(1);
  maiden.Age = 4;
  maiden.Command = 4;
  maiden.AwayReason = away::kNone;
  // A four-year-old without a win is set back to 199 weeks away on each step; at age 5 the count
  // runs down.
  for (int week = 0; week < 3; ++week) {
    Step();
    EXPECT_EQ(maiden.AwayWeeks, 199);
    EXPECT_EQ(maiden.Command, 0);
    EXPECT_EQ(maiden.AwayReason, away::kNone);
  }
  maiden.Age = 5;
  Step();
  EXPECT_EQ(maiden.AwayWeeks, 198);

  HorseRecord& winner = AddRacehorse(1);
  winner.Age = 4;
  winner.Results[1] = 1;
  winner.Command = 4;
  Step();
  EXPECT_EQ(winner.AwayWeeks, 0);
  EXPECT_EQ(winner.Command, 4);
}

struct GrowthCase {
  std::int16_t week, growthLeft, decline, sp;
  std::int16_t growthAfter, declineAfter, spAfter;
};

TEST_F(HorseStepTest, QuarterStepAndLossAfterGrowth) {
  // In these cases a quarter week (0, 12, 24, 36) lowers GrowthLeft by one. When GrowthLeft
  // reaches 0, Decline becomes 4 and the loss of 10 is taken in the same week. Later quarter weeks
  // add 2 to Decline.
  const GrowthCase cases[] = {
      {12, 1, 0, 300, 0, 4, 290},  // growth ends: decline 4 and the loss in the same week
      {24, 3, 5, 300, 2, 4, 300}, {36, 0, 6, 300, 0, 8, 290},
      {0, 0, 6, 300, 0, 8, 290},  {13, 0, 6, 300, 0, 6, 290},  // between quarters only the loss
      {13, 2, 5, 300, 2, 5, 300}, {13, 0, 6, 5, 0, 6, 0},      // never below 0
  };
  for (const GrowthCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "week " << c.week << " growth " << c.growthLeft);
    game.state.Farm.Week = c.week;
    HorseRecord& horse = AddRacehorse(1);
    horse.Age = 3;
    horse.GrowthLeft = c.growthLeft;
    horse.Decline = c.decline;
    horse.SP = horse.ST = c.sp;
    Step();
    EXPECT_EQ(horse.GrowthLeft, c.growthAfter);
    EXPECT_EQ(horse.Decline, c.declineAfter);
    EXPECT_EQ(horse.SP, c.spAfter);
    EXPECT_EQ(horse.ST, c.spAfter);
  }
}

struct LifeCase {
  std::int16_t week, age, state, weight;
  std::int16_t stateAfter, weightAfter;
};

TEST_F(HorseStepTest, DebutAndBirth) {
  const LifeCase cases[] = {
      {0, 2, state::kFoal, 0, state::kRacehorse, 20}, {0, 1, state::kFoal, 0, state::kFoal, 1},
      {12, 0, state::kUnborn, 0, state::kFoal, 1},    {12, 1, state::kFoal, 0, state::kFoal, 1},
      {11, 0, state::kUnborn, 0, state::kUnborn, 1},
  };
  for (const LifeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "week " << c.week << " age " << c.age);
    game.state.Farm.Week = c.week;
    HorseRecord& horse = AddRacehorse(1);
    horse.Age = c.age;
    horse.State = c.state;
    horse.Weight = c.weight;
    Step();
    EXPECT_EQ(horse.State, c.stateAfter);
    EXPECT_EQ(horse.Weight, c.weightAfter);
  }
}

TEST_F(HorseStepTest, TurnOfTheYearAgesEveryHorseAndAYearlingDebutsInTheSameAdvance) {
  game.state.Farm.Year = 3;
  game.state.Farm.Week = 47;
  HorseRecord& yearling = AddRacehorse(1);
  yearling.Age = 1;
  yearling.State = state::kFoal;
  HorseRecord& unborn = AddRacehorse(2);
  unborn.Age = -1;
  unborn.State = state::kUnborn;
  // AdvanceCalendar turns week 47 of year 3 into week 0 of year 4 and ages the horses, so the
  // unborn horse is 0 before any step.
  AdvanceCalendar(game.state);
  EXPECT_EQ(game.state.Farm.Year, 4);
  EXPECT_EQ(game.state.Farm.Week, 0);
  EXPECT_EQ(unborn.Age, 0);
  HorseStep(game, 1);
  EXPECT_EQ(yearling.Age, 2);
  EXPECT_EQ(yearling.State, state::kRacehorse);
  EXPECT_EQ(yearling.Weight, 20);

  game.state.Farm.Week = 20;
  AdvanceCalendar(game.state);
  EXPECT_EQ(game.state.Farm.Week, 21);
  EXPECT_EQ(game.state.Farm.Year, 4);
  EXPECT_EQ(yearling.Age, 2);
}

TEST_F(HorseStepTest, FeesAndUpkeepNeverWrapAtAHighDifficulty) {
  FarmState& farm = game.state.Farm;
  farm.Money = 40;
  farm.Stage = 3;
  game.state.HorseCount = 2;
  // Upkeep fits 10 per horse per unit of Stage: 2 × 10 × 3 = 60 taken from 40.
  ChargeUpkeep(game.state);
  EXPECT_EQ(farm.Money, -20);

  farm.Stage = 32767;
  farm.Money = 0;
  game.state.HorseCount = 12;
  ChargeUpkeep(game.state);
  // 12 × 10 × 32767 = 3932040 does not fit in the int16 Stage field, so the charge must be
  // computed in a wider type.
  EXPECT_EQ(farm.Money, -12 * 10 * 32767);
  farm.Money = -2147480000;
  ChargeUpkeep(game.state);
  // A charge from -2147480000 would pass INT32_MIN, so Money stops at INT32_MIN.
  EXPECT_EQ(farm.Money, INT32_MIN);
  game.state.HorseCount = 0;
  HorseRecord& horse = AddRacehorse(1);
  horse.Command = 1;
  Step();
  // The race fee charged by the step also leaves Money at INT32_MIN.
  EXPECT_EQ(farm.Money, INT32_MIN);
}

}  // namespace
}  // namespace pg
