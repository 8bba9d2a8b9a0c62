/*
 * Checks that race results are booked into the horse and the farm, and that a sweep of every G1
 * raises the difficulty. BookResults is expected to add each entered slot's rank and prize to the
 * horse in that slot's RaceHorse row and to the farm, then clear the slot's three arrays. SweepG1
 * is expected to act only when every G1 flag is set.
 */
#include "cycle/booking.h"

#include <gtest/gtest.h>

#include "tests/cycle/cycle_fixture.h"

namespace pg {
namespace {

using testing::CycleFixture;

class BookingTest : public ::testing::Test, protected CycleFixture {};

struct BookingCase {
  std::int16_t rank, prize;
  std::array<std::int16_t, 4> results;  // added to the horse's and the farm's tallies
};

TEST_F(BookingTest, EveryRankIsBookedIntoTheHorseAndTheFarm) {
  // Rank 0 adds to tallies 0 and 1, ranks 1 to 3 add to the tally of that index, and ranks 4 and
  // up only count the race.
  const BookingCase cases[] = {
      {0, 20000, {1, 1, 0, 0}}, {1, 3000, {0, 1, 0, 0}}, {2, 1000, {0, 0, 1, 0}},
      {3, 0, {0, 0, 0, 1}},     {4, 0, {0, 0, 0, 0}},    {5, 0, {0, 0, 0, 0}},
      {8, 0, {0, 0, 0, 0}},
  };
  for (const BookingCase& c : cases) {
    SCOPED_TRACE(c.rank);
    GameState& state = game.state;
    // All cases share the fixture's game, so the farm is reset before each case.
    state.Farm = FarmState{};
    state.Farm.Money = 100;
    // Row 1 is filled too, so a result booked into the wrong row would show as a race there.
    AddRacehorse(1);
    HorseRecord& horse = AddRacehorse(2);
    state.RaceHorse = {0, 0, 2, 0};
    state.RaceRank = {0, 0, c.rank, 0};
    state.RacePrize = {0, 0, c.prize, 0};
    BookResults(state);
    EXPECT_EQ(state.Farm.Money, 100 + c.prize);
    EXPECT_EQ(state.Farm.TotalPrize, c.prize);
    EXPECT_EQ(horse.Prize, c.prize);
    EXPECT_EQ(horse.Races, 1);
    EXPECT_EQ(state.Farm.TotalRaces, 1);
    EXPECT_EQ(horse.Results, c.results);
    EXPECT_EQ(state.Farm.FarmResults, c.results);
    EXPECT_EQ(state.Horses[1].Races, 0);
    EXPECT_EQ(state.RaceHorse[2], 0);
    EXPECT_EQ(state.RaceRank[2], 0);
    EXPECT_EQ(state.RacePrize[2], 0);
  }
}

TEST_F(BookingTest, SlotsWithoutAnEntryBookNothingAndResultsGoToTheRowsThatRan) {
  GameState& state = game.state;
  HorseRecord& first = AddRacehorse(1);
  HorseRecord& third = AddRacehorse(3);
  // Slots 0 and 2 name no horse. Slot 1 runs row 3 and slot 3 runs row 1, so slot and row numbers
  // cross.
  state.RaceHorse = {0, 3, 0, 1};
  state.RaceRank = {0, 1, 0, 6};
  state.RacePrize = {0, 500, 0, 0};
  BookResults(state);
  EXPECT_EQ(third.Results[1], 1);
  EXPECT_EQ(third.Prize, 500);
  EXPECT_EQ(first.Races, 1);
  EXPECT_EQ(first.Prize, 0);
  EXPECT_EQ(state.Horses[2].Races, 0);
  EXPECT_EQ(state.Farm.TotalRaces, 2);
  // Money starts at 10000 in a fresh game, and rank 6 adds no prize.
  EXPECT_EQ(state.Farm.Money, 10000 + 500);
}

struct SweepCase {
  std::int16_t stage;
  std::int32_t flags;
  std::vector<std::string> messages;
  std::int32_t flagsAfter;
  std::int16_t stageAfter;
};

TEST_F(BookingTest, SweepOfEveryG1RaisesTheDifficulty) {
  // Stage 1 clears the flags and moves to Stage 2. Higher stages keep the flags and only count up.
  // One flag short changes nothing, and Stage 32767 stays as it is instead of wrapping.
  const SweepCase cases[] = {
      {1,
       kAllG1Flags,
       {"Notify: おめでとうございます！あなたは全ＧＩを制覇しました！",
        "Notify: 引き続き「エクストラモード」をお楽しみ下さい！"},
       0,
       2},
      {2,
       kAllG1Flags,
       {"Notify: 「エクストラモード」全制覇おめでとうございます！",
        "Notify: では、飽きるまでお楽しみ下さい！",
        "Notify: それにしてもあなた…相当の暇人ですね？(笑)"},
       kAllG1Flags,
       3},
      {3, kAllG1Flags, {}, kAllG1Flags, 4},
      {2, kAllG1Flags - 1, {}, kAllG1Flags - 1, 2},
      {32767, kAllG1Flags, {}, kAllG1Flags, 32767},
  };
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(c.stage);
    scripted.dialogs.transcript.clear();
    game.state.Farm.Stage = c.stage;
    game.state.Farm.G1Flags = c.flags;
    SweepG1(game);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(game.state.Farm.G1Flags, c.flagsAfter);
    EXPECT_EQ(game.state.Farm.Stage, c.stageAfter);
  }
}

}  // namespace
}  // namespace pg
