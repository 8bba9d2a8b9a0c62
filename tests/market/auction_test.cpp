/*
 * Checks auction pricing, lot drawing, purchase and roster insertion against fixed numbers and
 * scripted or seeded draws. DrawLot is replayed from a ScriptedRandom whose log records each
 * reseed (R) and draw (d), and its price is rebuilt from the genes with the same weights.
 * BoughtHorse turns a lot into a HorseRecord using two more draws, and InsertBoughtHorse places
 * that record among the 1-based horse slots.
 */
#include "market/auction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric.h"
#include "platform/seeded_random.h"
#include "testing/scripted_random.h"

namespace pg {
namespace {

using testing::ScriptedRandom;

TEST(LotPriceTest, FloorsTheDoubleProductInTheGivenOrder) {
  struct Case {
    std::int32_t base;
    std::int16_t points, year, stage;
    std::int32_t price;
  };
  for (const Case& c : {
           Case{100, 2, 1, 1, 114},     // 100 × 1.15 is just below 115
           Case{700, 7, 1, 1, 979},     // 700 × 1.4 is just below 980
           Case{0, 22, 9, 3, 0},        // an empty lot is free
           Case{4200, 22, 1, 1, 9030},  // the dearest lot of a new farm
           Case{2000, 0, 1, 1, 2100},
           Case{2000, 0, 1, 3, 6300},  // the difficulty level multiplies after the floor
           Case{4200, 22, 32767, 32767, 2147483647},  // kept within the 32-bit price
       }) {
    EXPECT_EQ(LotPrice(c.base, c.points, c.year, c.stage), c.price)
        << c.base << " " << c.points << " " << c.year << " " << c.stage;
  }
}

// The draw order is one draw for sex, then for each gene word seven reseed-and-draw steps, one per
// pair, then three plain draws for bits 0..2. A draw of 0.9 gives pair value 3, 0.5 gives 2, and
// 0.7 sets a free bit while 0.1 leaves it clear.
TEST(DrawLotTest, DrawsSexThenEachPairAfterAReseedThenThreeFreeBitsPerWord) {
  ScriptedRandom random{0.6f};                           // sex: male
  random.Add(0.9f, 7);                                   // word 0: every pair 3
  for (float bit : {0.7f, 0.1f, 0.7f}) random.Add(bit);  // bits 0 and 2
  random.Add(0.5f, 7);                                   // word 1: every pair 2
  for (float bit : {0.0f, 0.0f, 0.0f}) random.Add(bit);
  const AuctionLot lot = DrawLot(3, random, /*year=*/1, /*stage=*/1);

  const std::string word =
      "RdRdRdRdRdRdRd"
      "ddd";
  EXPECT_EQ(random.log, "d" + word + word);
  EXPECT_TRUE(random.Drained());
  EXPECT_EQ(lot.Name, "セリ馬(3)");
  EXPECT_EQ(lot.Sex, 1);
  // All seven pairs are full (0x1FFF8), plus bits 0 and 2 from the 0.7 draws.
  EXPECT_EQ(lot.Genes[0], 0x1FFF8 | 0b101);
  EXPECT_EQ(lot.Genes[1], 0x15550);  // the upper bit of each pair
  // Pair values 7 × 3 + 7 × 2, points 3 + 1 + 1 + 1 + 2 + 1 + 2 from the full pairs.
  EXPECT_EQ(lot.Price, LotPrice(3500, 11, 1, 1));
  EXPECT_EQ(LotLine(lot), "セリ馬(3)(牡)(" + std::to_string(lot.Price) + ")");
}

// Across 300 seeded lots that cycle year 1..5, stage 1..3 and every lot index, the price rebuilt
// from the genes alone must match.
TEST(DrawLotTest, LotsKeepToTheirRanges) {
  SeededRandom random(7);
  std::vector<int> gradeCounts(5);
  for (int n = 0; n < 300; ++n) {
    const std::int16_t year = static_cast<std::int16_t>(1 + n % 5);
    const std::int16_t stage = static_cast<std::int16_t>(1 + n % 3);
    const AuctionLot lot = DrawLot(1 + n % kLotCount, random, year, stage);
    std::int32_t base = 0;
    std::int16_t points = 0;
    for (std::int32_t word : lot.Genes) {
      ASSERT_EQ(word >> 17, 0) << word;
      // Pairs sit at odd bits 3, 5, ..., 15, two bits each.
      for (int q = 3; q <= 15; q += 2) {
        const int value = (word >> q) & 3;
        ASSERT_NE(value, 1) << "a lot's pair never holds its lower bit alone";
        base += value * 100;
        // A full pair earns points by position: 3 for the speed pair at bit 15, 2 for the pairs at
        // bits 7 and 3, and 1 for the rest, so one full word is worth 11 and two are worth 22.
        if (value == 3) points += q == 15 ? 3 : (q == 7 || q == 3) ? 2 : 1;
      }
    }
    ASSERT_EQ(lot.Price, LotPrice(base, points, year, stage));
    ASSERT_TRUE(lot.Sex == 0 || lot.Sex == 1);
    // In year 1, stage 1 the dearest lot is 14 full pairs (base 4200) with 22 points, priced 9030.
    if (year == 1 && stage == 1) {
      ASSERT_LE(lot.Price, 9030);
    }
    // The speed grade counts that pair's set bits over both words, 0..4, and each grade must turn
    // up at least once.
    ++gradeCounts[GradeOf(lot.Genes, gene::kSpeed)];
  }
  for (int grade = 0; grade <= 4; ++grade) EXPECT_GT(gradeCounts[grade], 0) << grade;
}

// Word 0 gets the given speed, stamina and growth values with health 3 and style 2; word 1 gets
// the second growth value, temper 2 and guts 3.
AuctionLot LotWithPairs(int speed, int stamina, int growth0, int growth1) {
  AuctionLot lot;
  lot.Sex = 0;
  lot.Genes[0] = (speed << gene::kSpeed) | (stamina << gene::kStamina) |
                 (growth0 << gene::kGrowthType) | (3 << gene::kHealth) | (2 << gene::kStyle);
  lot.Genes[1] = (growth1 << gene::kGrowthType) | (2 << gene::kTemper) | (3 << gene::kGuts);
  return lot;
}

// The growth rates come out as 6 plus the speed or stamina grade: speed 3 in word 0 alone is grade
// 2, which gives 8. SP and ST are 100 plus twice the growth-type grade times that rate. GrowthLeft
// moves with the jitters; at growth grade 2, draws of 0.2/0.2 give 9 and 0.7/0.7 give 11.
TEST(BoughtHorseTest, FieldsFollowTheGenesAndGrowthTypeWithTwoAddedJitterTerms) {
  struct Case {
    int growth0, growth1;  // growth pair values of the two words
    float jitter1, jitter2;
    std::int16_t growthLeft;
  };
  for (const Case& c : {
           Case{0, 0, 0.2f, 0.2f, 13},
           Case{2, 0, 0.2f, 0.7f, 14},
           Case{0, 2, 0.7f, 0.7f, 15},
           Case{2, 2, 0.2f, 0.2f, 9},
           Case{3, 0, 0.7f, 0.7f, 11},
           Case{3, 2, 0.4f, 0.6f, 6},
           Case{3, 3, 0.9f, 0.9f, 7},
       }) {
    const AuctionLot lot = LotWithPairs(/*speed=*/3, /*stamina=*/2, c.growth0, c.growth1);
    ScriptedRandom random{c.jitter1, c.jitter2};
    const HorseRecord horse = BoughtHorse(lot, 42, random);
    SCOPED_TRACE(std::to_string(c.growth0) + "/" + std::to_string(c.growth1));
    EXPECT_TRUE(random.Drained());
    const int g = GradeOf(lot.Genes, gene::kGrowthType);
    EXPECT_EQ(horse.GrowthLeft, c.growthLeft);
    EXPECT_EQ(horse.Decline, c.growthLeft - 1);
    EXPECT_EQ(horse.SPGrowth, 8);
    EXPECT_EQ(horse.STGrowth, 7);
    EXPECT_EQ(horse.SP, 100 + g * 2 * 8);
    EXPECT_EQ(horse.ST, 100 + g * 2 * 7);
    EXPECT_EQ(horse.Genes, lot.Genes);
  }
  // A whole bought record: a male at age 2, generation 1, state 2, unnamed, whose remaining grades
  // come from the fixed pairs in LotWithPairs.
  ScriptedRandom random{0.9f, 0.9f};
  AuctionLot male = LotWithPairs(3, 0, 2, 0);
  male.Genes[1] |= 1 << 16;  // speed grade 3 ("A") from bits 15, 16 and 16
  male.Sex = 1;
  HorseRecord expected;
  expected.Id = 7;
  expected.Name = "（未命名）";
  expected.SPGrowth = 9;
  expected.STGrowth = 6;
  expected.SP = 100 + 1 * 2 * 9;
  expected.ST = 100 + 1 * 2 * 6;
  expected.Temper = 1;
  expected.Guts = 2;
  expected.Style = 1;
  expected.Weight = 20;
  expected.Sex = 1;
  expected.Age = 2;
  expected.Health = 2;
  expected.Generation = 1;
  expected.GrowthLeft = 15;
  expected.Decline = 14;
  expected.Genes = male.Genes;
  expected.State = 2;
  EXPECT_EQ(BoughtHorse(male, 7, random), expected);
}

// The bought horse takes the row of the first horse younger than 2 (ages 1, 0 and -1 all count),
// or row HorseCount + 1 when there is none. Rows are 1-based, so an empty roster gives row 1.
TEST(InsertBoughtHorseTest, GoesAheadOfTheFirstFoalOrLast) {
  struct Case {
    std::vector<std::int16_t> ages;
    std::int16_t row;
  };
  for (const Case& c : {
           Case{{}, 1},
           Case{{2, 3, 5}, 4},
           Case{{3, 0}, 2},
           Case{{4, 1, -1}, 2},
           Case{{-1}, 1},
           Case{{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}, 11},
       }) {
    GameState state;
    state.HorseCount = static_cast<std::int16_t>(c.ages.size());
    for (std::size_t i = 0; i < c.ages.size(); ++i) {
      state.Horses[i + 1].Age = c.ages[i];
      state.Horses[i + 1].Id = static_cast<std::int16_t>(i + 1);
    }
    HorseRecord bought;
    bought.Id = 99;
    bought.Age = 2;
    EXPECT_EQ(InsertBoughtHorse(state, bought), c.row);
    ASSERT_EQ(state.HorseCount, static_cast<std::int16_t>(c.ages.size() + 1));
    // The others keep their order around the new horse.
    std::int16_t nextId = 1;
    // Skipping the new row, the ids must still run 1, 2, 3, ... in their old order.
    for (std::int16_t i = 1; i <= state.HorseCount; ++i) {
      if (i == c.row) {
        EXPECT_EQ(state.Horses[i].Id, 99);
      } else {
        EXPECT_EQ(state.Horses[i].Id, nextId++) << i;
      }
    }
  }
}

}  // namespace
}  // namespace pg
