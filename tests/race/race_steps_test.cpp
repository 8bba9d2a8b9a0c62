// The step simulation: running order, phase choice, finish and placing.

#include <gtest/gtest.h>

#include <algorithm>

#include "race/race_steps.h"

namespace pg {
namespace {

// Every draw is the same value.
class SteadyRandom : public RandomInterface {
 public:
  explicit SteadyRandom(float value) : value_(value) {}
  float RandomUnit() override { return value_; }
  void Reseed() override {}

 private:
  float value_;
};

// Every draw is 0.5, so the wobble is 0 and each step moves exactly the step length.
class EvenRandom : public SteadyRandom {
 public:
  EvenRandom() : SteadyRandom(0.5f) {}
};

// Rows 1..8 at the given distances left, each with every phase value `speed`, running.
RunnerTable Field(const std::array<std::int32_t, kRunners>& remaining, std::int16_t speed = 0) {
  RunnerTable runners{};
  for (int row = 1; row <= kRunners; ++row) {
    runners[row].Remaining = remaining[row - 1];
    runners[row].Speed.fill(speed);
  }
  return runners;
}

TEST(StepLength, KeepsTheFormulaBelowTheCapAndNeverStopsAbove) {
  const std::pair<std::int16_t, std::int32_t> cases[] = {
      {-100, 1428}, {0, 1538},    {100, 1666},     {200, 1818},     {300, 2000},
      {500, 2500},  {1000, 6666}, {1299, 2000000}, {1300, 2000000}, {32767, 2000000},
  };
  for (const auto& [v, length] : cases) EXPECT_EQ(StepLength(v), length) << "v " << v;
  EXPECT_GT(StepLength(-32768), 25) << "the slowest runner still beats the widest wobble";
}

TEST(Sort, OrdersByDistanceLeftWithTiesInGateOrder) {
  const RunnerTable runners = Field({5000, 3000, 5000, 1000, 3000, 9000, 1000, 5000});
  RaceState race;
  Sort(runners, race);
  const std::int16_t expected[] = {4, 7, 2, 5, 1, 3, 8, 6};
  for (int k = 1; k <= kRunners; ++k) {
    EXPECT_EQ(race.Order[k].Runner, expected[k - 1]) << "position " << k;
    EXPECT_EQ(race.Order[k].Remaining, runners[expected[k - 1]].Remaining);
  }
  const std::int32_t gaps[] = {0, 2000, 0, 2000, 0, 0, 4000};
  for (int k = 1; k < kRunners; ++k) EXPECT_EQ(race.Gap[k], gaps[k - 1]) << "gap " << k;
}

TEST(CloseFight, LooksBehindAtTheFrontAheadAtTheBackAndBothBetween) {
  struct Case {
    int position;
    std::int32_t gapBehind, gapAhead;  // Gap[k] and Gap[k-1] around the position
    bool close;
  };
  const Case cases[] = {
      {1, 4000, 0, true},     {1, 4001, 0, false},  // the leader only looks behind
      {8, 0, 6000, true},     {8, 0, 6001, false},  // the last only looks ahead
      {4, 4000, 99999, true}, {4, 99999, 6000, true}, {4, 4001, 6001, false},
  };
  for (const Case& c : cases) {
    RaceState race;
    race.Gap.fill(99999);
    if (c.position < kRunners) race.Gap[c.position] = c.gapBehind;
    if (c.position > 1) race.Gap[c.position - 1] = c.gapAhead;
    EXPECT_EQ(InCloseFight(race, c.position), c.close) << "position " << c.position;
  }
}

TEST(MoveHorse, ChoosesThePhaseValueByDistanceLeftAndCloseFight) {
  EvenRandom random;
  struct Case {
    std::int32_t remaining;
    int phase;
  };
  // A 1000 m race; the other runners stand far behind, so no one is close.
  const Case cases[] = {
      {1000000, 1}, {801000, 1}, {800999, 3}, {400000, 3},
      {399999, 4},  {0, 4},      {-1, 2},     {1200000, 2},
  };
  for (const Case& c : cases) {
    RunnerTable runners =
        Field({c.remaining, 5000000, 5000000, 5000000, 5000000, 5000000, 5000000, 5000000});
    for (int k = 1; k <= 5; ++k) runners[1].Speed[k] = static_cast<std::int16_t>(100 * k);
    RaceState race;
    race.RaceDistance = 10;
    MoveHorse(runners, race, random);
    EXPECT_EQ(c.remaining - runners[1].Remaining, StepLength(100 * c.phase))
        << "at " << c.remaining << " mm left";
  }
  // Within 4 m ahead of the second: the close-fight value.
  RunnerTable runners = Field({300000, 304000, 900000, 900000, 900000, 900000, 900000, 900000});
  runners[1].Speed[4] = 100;
  runners[1].Speed[5] = 500;
  RaceState race;
  race.RaceDistance = 10;
  MoveHorse(runners, race, random);
  EXPECT_EQ(300000 - runners[1].Remaining, StepLength(500));
}

// The wobble grows with the temper, is floored, and is added to the distance left: a draw
// above one half slows the runner.
TEST(MoveHorse, AddsAWobbleScaledByTemperPlusOne) {
  struct Case {
    std::int16_t temper;
    float draw;
    std::int32_t wobble;
  };
  const Case cases[] = {
      {0, 0.0f, -5},  {0, 0.99f, 4}, {4, 0.0f, -25}, {4, 0.99f, 24},
      {2, 0.25f, -8}, {1, 0.75f, 5}, {3, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SteadyRandom random(c.draw);
    RunnerTable runners =
        Field({5000000, 5000000, 5000000, 5000000, 5000000, 5000000, 5000000, 5000000});
    for (int row = 1; row <= kRunners; ++row) runners[row].Temper = c.temper;
    RaceState race;
    race.RaceDistance = 10;
    MoveHorse(runners, race, random);
    for (int row = 1; row <= kRunners; ++row) {
      EXPECT_EQ(runners[row].Remaining, 5000000 - StepLength(0) + c.wobble)
          << "temper " << c.temper << " draw " << c.draw << " row " << row;
    }
  }
}

TEST(MoveHorse, PlacesARunnerOneStepAfterItCrosses) {
  EvenRandom random;
  RunnerTable runners = Field({1000, 90000, 90000, 90000, 90000, 90000, 90000, 90000});
  RaceState race;
  race.RaceDistance = 10;
  MoveHorse(runners, race, random);  // row 1 crosses the line in this step
  EXPECT_LT(runners[1].Remaining, 1);
  EXPECT_EQ(race.Finished, 0);
  MoveHorse(runners, race, random);  // and is seen past it in the next
  EXPECT_EQ(race.Finished, 1);
  EXPECT_EQ(race.Placing[1], 1);
  EXPECT_EQ(runners[1].Delay, -1);

  // Exactly on the line counts as past it.
  RunnerTable onLine = Field({0, 90000, 90000, 90000, 90000, 90000, 90000, 90000});
  RaceState fresh;
  fresh.RaceDistance = 10;
  MoveHorse(onLine, fresh, random);
  EXPECT_EQ(fresh.Placing[1], 1);
}

TEST(MoveHorse, PlacesRunnersSeenTogetherInSortOrderAndGateRunnersLater) {
  EvenRandom random;
  // Rows 5 and 2 are past the line, 5 further; row 7 is past it but still in the gate.
  RunnerTable runners = Field({90000, -500, 90000, 90000, -900, 90000, -2000, 90000});
  runners[7].Delay = 1;
  RaceState race;
  race.RaceDistance = 10;
  Sort(runners, race);
  MoveHorse(runners, race, random);
  EXPECT_EQ(race.Finished, 2);
  EXPECT_EQ(race.Placing[1], 5);
  EXPECT_EQ(race.Placing[2], 2);
  Sort(runners, race);
  MoveHorse(runners, race, random);
  EXPECT_EQ(race.Finished, 3);
  EXPECT_EQ(race.Placing[3], 7);
}

TEST(MoveHorse, PlacesALaterFinisherThatPassedAnEarlierOne) {
  EvenRandom random;
  // Row 3 was placed first and runs on at its cruising value; row 6 crossed a step later
  // at its close-fight value and is now further past the line, so it heads the order.
  RunnerTable runners = Field({90000, 90000, -1500, 90000, 90000, -4000, 90000, 90000});
  runners[3].Delay = -1;
  RaceState race;
  race.RaceDistance = 10;
  race.Finished = 1;
  race.Placing[1] = 3;
  Sort(runners, race);
  ASSERT_EQ(race.Order[1].Runner, 6);
  MoveHorse(runners, race, random);
  EXPECT_EQ(race.Finished, 2);
  EXPECT_EQ(race.Placing[1], 3);
  EXPECT_EQ(race.Placing[2], 6);
}

TEST(MoveHorse, PlacesEvenWithoutAnEarlierSort) {
  EvenRandom random;
  RunnerTable runners = Field({-10, -30, -20, -40, -50, -60, -70, -80});
  RaceState race;
  race.RaceDistance = 10;
  MoveHorse(runners, race, random);
  ASSERT_EQ(race.Finished, kRunners);
  const std::int16_t expected[] = {8, 7, 6, 5, 4, 2, 3, 1};
  for (int k = 1; k <= kRunners; ++k) EXPECT_EQ(race.Placing[k], expected[k - 1]);
}

}  // namespace
}  // namespace pg
