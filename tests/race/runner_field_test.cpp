// The runners and the field before the gates open.

#include <gtest/gtest.h>

#include <limits>

#include "core/record_format.h"
#include "race/race_field.h"
#include "race/runner_rows.h"
#include "testing/scripted_random.h"

namespace pg {
namespace {

using testing::ScriptedRandom;

using Speeds = std::array<std::int16_t, 6>;

// Traced with the adjustments the next test isolates: SP 500 and ST 400 give 100 and 80. Being 5
// kg light is 2 beyond the ideal band and costs 2 x 2^2 = 8 stamina, leaving 72. Style 4 takes 50
// from phase 1 and adds 100 to phases 4 and 5. Guts 2 adds 30 to phase 5. The 5 still missing from
// every phase is what two wins and age three take together: 45, 67, 95, 195, 225. Phase 0 stays 0.
TEST(PlayerRunner, BuildsTheWorkedExample) {
  HorseRecord horse;
  horse.Name = "テストホース";
  horse.SP = 500;
  horse.ST = 400;
  horse.Results[1] = 2;
  horse.Weight = -5;
  horse.Age = 3;
  horse.Guts = 2;
  horse.Style = 4;
  horse.Temper = 3;
  const RunnerRecord runner = PlayerRunner(horse);
  EXPECT_EQ(runner.Speed, (Speeds{0, 45, 67, 95, 195, 225}));
  EXPECT_EQ(runner.Name, "テストホース");
  EXPECT_EQ(runner.Temper, 3);
  EXPECT_EQ(runner.Own, 1);
}

TEST(PlayerRunner, AdjustsForWeightAgeAndStyle) {
  struct Case {
    std::int16_t weight, age, style;
    Speeds expected;
  };
  // SP 300, ST 300, no wins, guts 0: S = T = 60 before the adjustments.
  const Case cases[] = {
      {3, 5, 9, {0, 60, 60, 60, 60, 60}},   // no adjustment at all
      {-3, 5, 9, {0, 60, 60, 60, 60, 60}},  // the edge of the ideal band
      {6, 5, 9, {0, 42, 60, 42, 42, 42}},   // heavy costs speed: 2 x 3^2
      {-6, 5, 9, {0, 60, 42, 60, 60, 60}},  // light costs stamina
      {0, 2, 9, {0, 70, 70, 70, 70, 70}},   // a two-year-old gains 10
      {0, 4, 9, {0, 60, 60, 60, 60, 60}},   // a four-year-old nothing
      {0, 5, 0, {0, 110, 60, 60, 60, 60}},  // front runner
      {0, 5, 1, {0, 110, 60, 60, 60, 60}},   {0, 5, 2, {0, 60, 60, 110, 60, 60}},
      {0, 5, 3, {0, 10, 60, 110, 110, 110}}, {0, 5, 4, {0, 10, 60, 60, 160, 160}},
  };
  // Each case changes one input from a neutral base of weight 3, age 5 and style 9, a style
  // outside 0 to 4 that adds nothing.
  for (const Case& c : cases) {
    HorseRecord horse;
    horse.SP = 300;
    horse.ST = 300;
    horse.Weight = c.weight;
    horse.Age = c.age;
    horse.Style = c.style;
    EXPECT_EQ(PlayerRunner(horse).Speed, c.expected)
        << "weight " << c.weight << " age " << c.age << " style " << c.style;
  }
}

// Weight 300 is 297 beyond the band, a penalty of 176418, so phase 3 must stop at the int16
// minimum rather than wrap round to a positive speed.
TEST(PlayerRunner, ClampsAHugeWeightPenaltyInsteadOfWrapping) {
  HorseRecord horse;
  horse.SP = 500;
  horse.Weight = 300;  // 2 x 297^2 is far below the 16-bit range
  horse.Age = 5;
  EXPECT_EQ(PlayerRunner(horse).Speed[3], std::numeric_limits<std::int16_t>::min());
}

// SP 603 gives 120, and less 20 is 100, so style 3 shows 50 in phase 1 and 150 in phases 3 and 4.
// ST 507 gives 101 with no deduction, and guts 4 adds 60 to phase 5. Weight 40 and nine wins
// change nothing, and the Remaining value set beforehand must survive the fill.
TEST(StoredRunner, TakesAFifthLessTwentyAndKeepsTheMark) {
  HorseRecord stored;
  stored.Name = "ストアド";
  stored.SP = 603;  // Int(120.6) = 120
  stored.ST = 507;
  stored.Guts = 4;
  stored.Style = 3;
  stored.Results[1] = 9;  // no handicap in an exhibition
  stored.Weight = 40;
  RunnerRecord row;
  row.Remaining = 1234;
  FillStoredRunner(row, stored);
  EXPECT_EQ(row.Speed, (Speeds{0, 50, 101, 150, 150, 210}));
  EXPECT_EQ(row.Own, 0);
  EXPECT_EQ(row.Remaining, 1234);
}

TEST(RivalPath, FollowsTheRivalSet) {
  const GamePaths paths{"/data", "/save"};
  struct Case {
    std::int16_t rivalSet, year;
    float draw;
    const char* file;
  };
  const Case cases[] = {
      {0, 3, 0.0f, "NP01.txt"},  {0, 3, 0.34f, "NP02.txt"}, {0, 3, 0.9999f, "NP03.txt"},
      {4, 7, 0.5f, "NP04.txt"},  {2, 7, 0.5f, "NP42.txt"},  {2, 8, 0.5f, "NP12.txt"},
      {1, 1, 0.5f, "NP21.txt"},  {1, 2, 0.5f, "NP31.txt"},  {1, 4, 0.5f, "NP11.txt"},
      {10, 1, 0.5f, "NP30.txt"},
  };
  for (const Case& c : cases) {
    // The single scripted draw picks among a set's files: for set 0 in year 3, draws 0, 0.34 and
    // 0.9999 land on the first, second and third.
    ScriptedRandom random{c.draw};
    EXPECT_EQ(RivalPath(paths, c.rivalSet, c.year, random), paths.Data(c.file))
        << "set " << c.rivalSet << " year " << c.year;
  }
}

TEST(RivalFile, ReadsAtMostSevenRecordsIntoRowsTwoToEight) {
  // Nine records are written, each a name, five phase speeds 10k+1 to 10k+5 and a temper of k mod
  // 5, and the parser must keep only the first seven.
  RecordWriter writer("NP99.txt");
  for (int k = 0; k < 9; ++k) {
    writer.Text("ライバル" + std::to_string(k));
    for (int phase = 1; phase <= 5; ++phase) writer.Number(10 * k + phase);
    writer.Number(k % 5);
    writer.EndRecord();
  }
  RecordReader reader("NP99.txt", writer.Bytes());
  const std::vector<RivalRecord> rivals = ParseRivalFile(reader);
  ASSERT_EQ(rivals.size(), 7u);

  RunnerTable runners{};
  runners[3].Own = 1;
  // Two rivals fill rows 2 and 3 only. Row 3 loses its player mark, and row 4 keeps its default.
  PlaceRivals(runners, {rivals.begin(), rivals.begin() + 2});  // a short file
  EXPECT_EQ(runners[2].Name, "ライバル0");
  EXPECT_EQ(runners[3].Speed, (Speeds{0, 11, 12, 13, 14, 15}));
  EXPECT_EQ(runners[3].Temper, 1);
  EXPECT_EQ(runners[3].Own, 0);
  EXPECT_EQ(runners[4].Name, "");  // kept what it held
}

TEST(ClassBonus, AddsBonusTimesStageToRivalsOnlyAndClamps) {
  struct Case {
    std::int16_t raceClass, stage, before, after;
  };
  // Read from the cases: class 0 adds 115 per stage, class 1 adds 95 and class 4 adds 55, while
  // classes 7 and -1 add nothing. Stage 1000 takes 10 + 115000 past the limit, so it clamps at
  // 32767.
  const Case cases[] = {
      {0, 1, 10, 125}, {0, 2, 10, 240},      {4, 1, 0, 55}, {1, 3, -100, 185},
      {7, 5, 10, 10},  {0, 1000, 10, 32767}, {-1, 9, 3, 3},
  };
  for (const Case& c : cases) {
    RunnerTable runners{};
    for (auto& row : runners) row.Speed.fill(c.before);
    AddClassBonus(runners, c.raceClass, c.stage);
    EXPECT_EQ(runners[1].Speed[3], c.before) << "the player's row is not strengthened";
    for (int row = 2; row <= kRunners; ++row) {
      for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(runners[row].Speed[k], c.after)
            << "class " << c.raceClass << " stage " << c.stage;
      }
    }
  }
}

TEST(RandomAdjustment, MovesTheLastThreePhasesByMinusTwoToPlusOne) {
  RunnerTable runners{};
  for (auto& row : runners) row.Speed.fill(100);
  // Each row takes three draws, for phases 3, 4 and 5. Draw 0.0 moves a speed by -2, 0.3 by -1 and
  // 0.9999 by +1, so 100 becomes 98, 99 and 101.
  ScriptedRandom random{};
  for (int row = 1; row <= kRunners; ++row) {
    for (const float draw : {0.0f, 0.3f, 0.9999f}) random.Add(draw);
  }
  AdjustRandomly(runners, random);
  for (int row = 1; row <= kRunners; ++row) {
    EXPECT_EQ(runners[row].Speed, (Speeds{100, 100, 100, 98, 99, 101}));
  }
}

// DrawGates consumes draws in pairs, 25 pairs in all, and each unequal pair swaps two whole rows
// through scratch row 0.
TEST(GateDraw, SwapsWholeRowsAndLeavesEqualDrawsAlone) {
  RunnerTable runners{};
  for (int row = 1; row <= kRunners; ++row) runners[row].Name = std::to_string(row);
  runners[1].Own = 1;

  // 25 equal pairs: nothing moves, the player stays in gate 1.
  ScriptedRandom unchanged{};
  unchanged.Add(0.5f, 50);
  RunnerTable kept = runners;
  DrawGates(kept, unchanged);
  for (int row = 1; row <= kRunners; ++row) EXPECT_EQ(kept[row], runners[row]);
  EXPECT_EQ(TrackedRow(kept), 1);

  // Gate 1 with gate 8 (0.0 -> 1, 0.99 -> 8), then 24 equal pairs.
  ScriptedRandom random{0.0f, 0.99f};
  random.Add(0.2f, 48);
  DrawGates(runners, random);
  EXPECT_EQ(runners[1].Name, "8");
  EXPECT_EQ(runners[8].Name, "1");
  EXPECT_EQ(runners[8].Own, 1);
  EXPECT_EQ(runners[0].Name, "1");  // the scratch row holds the last copy
  EXPECT_EQ(TrackedRow(runners), 8);

  // With no row marked Own, TrackedRow falls back to row 1.
  RunnerTable unmarked{};
  EXPECT_EQ(TrackedRow(unmarked), 1);
}

}  // namespace
}  // namespace pg
