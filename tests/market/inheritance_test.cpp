#include "market/inheritance.h"

#include <gtest/gtest.h>

#include "core/numeric.h"
#include "testing/scripted_random.h"

namespace pg {
namespace {

using testing::ScriptedRandom;

constexpr std::int32_t kAllPairsFull = 0x1FFF8;  // bits 3..16

// Distinct values in each pair so that the source of every foal pair shows.
constexpr GeneWords kSire = {
    (1 << 3) | (2 << 5) | (3 << 7) | (1 << 9) | (2 << 11) | (3 << 13) | (1 << 15),
    (2 << 3) | (3 << 5) | (1 << 7) | (2 << 9) | (3 << 11) | (1 << 13) | (2 << 15)};
constexpr GeneWords kDam = {(3 << 3) | (3 << 7) | (3 << 11) | (3 << 15), (1 << 5) | (1 << 9)};

TEST(InheritGenesTest, TakesEachPairFromTheChosenParentWordAfterItsOwnReseed) {
  // Pairs 3, 5, ..., 15 in order; for each the sire's word choice, then the dam's.
  ScriptedRandom random{0.1f,  0.9f, 0.6f, 0.4f, 0.0f, 0.0f, 0.99f,
                        0.99f, 0.5f, 0.2f, 0.3f, 0.7f, 0.8f, 0.49f};
  const GeneWords foal = InheritGenes(kSire, kDam, random);
  EXPECT_EQ(random.log, "RdRdRdRdRdRdRdRdRdRdRdRdRdRd");
  const int sireWord[7] = {0, 1, 0, 1, 1, 0, 1};
  const int damWord[7] = {1, 0, 0, 1, 0, 1, 0};
  for (int i = 0; i < 7; ++i) {
    const int q = 3 + 2 * i;
    EXPECT_EQ((foal[0] >> q) & 3, (kSire[sireWord[i]] >> q) & 3) << "sire pair " << q;
    EXPECT_EQ((foal[1] >> q) & 3, (kDam[damWord[i]] >> q) & 3) << "dam pair " << q;
  }
}

TEST(InheritGenesTest, PassesOnOnlyTheTraitPairs) {
  struct Case {
    GeneWords sire, dam;
    float draw;
    GeneWords foal;
  };
  for (const Case& c : {
           // Bits 0..2 and 17 and up are never passed on.
           Case{{-1, -1}, {0x7 | (1 << 20), 0x7}, 0.0f, {kAllPairsFull, 0}},
           // A sire of empty words leaves the foal's first word empty.
           Case{{0, 0}, {kAllPairsFull, kAllPairsFull}, 0.7f, {0, kAllPairsFull}},
       }) {
    ScriptedRandom random{};
    random.Add(c.draw, 14);
    EXPECT_EQ(InheritGenes(c.sire, c.dam, random), c.foal);
  }
}

HorseRecord Dam(std::int16_t generation) {
  HorseRecord dam;
  dam.Genes = kDam;
  dam.Generation = generation;
  dam.State = 3;
  return dam;
}

TEST(ConceiveFoalTest, WorkedExamples) {
  struct Case {
    GeneWords sire, dam;
    std::int16_t damGeneration;
    std::int16_t sp, st;
  };
  // The foal takes word 0 of each parent: speed 2 + 1 bits, growth type 1 + 1 bits.
  const GeneWords sireSpeedA = {(3 << gene::kSpeed) | (2 << gene::kGrowthType), 0};
  const GeneWords damSpeedA = {(2 << gene::kSpeed) | (2 << gene::kGrowthType), 0};
  const GeneWords allFull = {kAllPairsFull, kAllPairsFull};
  for (const Case& c : {
           // Generation 2, growth grade 2, speed grade 3: 2 × 9 + 100 + 2 × 2².
           Case{sireSpeedA, damSpeedA, 1, 126, 2 * 6 + 100 + 8},
           // Generation 8 with every grade S: 4 × 10 + 100 + 2 × 8².
           Case{allFull, allFull, 7, 268, 268},
           // A late developer starts at 100 plus the generation bonus whatever its grades.
           Case{{3 << gene::kSpeed, 3 << gene::kStamina}, {0, 0}, 2, 118, 118},
       }) {
    ScriptedRandom random{};
    random.Add(0.0f, 14);
    random.Add(0.0f);  // sex
    random.Add(0.9f, 2);
    HorseRecord dam = Dam(c.damGeneration);
    dam.Genes = c.dam;
    const HorseRecord foal = ConceiveFoal(c.sire, dam, 5, random);
    EXPECT_EQ(foal.Generation, c.damGeneration + 1);
    EXPECT_EQ(foal.SP, c.sp);
    EXPECT_EQ(foal.ST, c.st);
  }
}

TEST(ConceiveFoalTest, DrawsSexAndAMultipliedGrowthJitterAfterTheGenes) {
  struct Case {
    int growthPair;  // both words of both parents
    float jitter1, jitter2;
    std::int16_t growthLeft;
  };
  for (const Case& c : {
           Case{0, 0.2f, 0.2f, 27},
           Case{0, 0.2f, 0.7f, 26},
           Case{0, 0.7f, 0.7f, 26},
           Case{2, 0.1f, 0.3f, 23},
           Case{2, 0.6f, 0.1f, 22},
           Case{3, 0.4f, 0.4f, 19},
           Case{3, 0.5f, 0.5f, 18},
       }) {
    const GeneWords parent = {c.growthPair << gene::kGrowthType, c.growthPair << gene::kGrowthType};
    ScriptedRandom random{};
    random.Add(0.3f, 14);
    random.Add(0.8f);  // sex: male
    random.Add(c.jitter1);
    random.Add(c.jitter2);
    HorseRecord dam = Dam(1);
    dam.Genes = parent;
    const HorseRecord foal = ConceiveFoal(parent, dam, 12, random);
    SCOPED_TRACE(c.growthPair);
    EXPECT_TRUE(random.Drained());
    EXPECT_EQ(random.log.size(), 14u * 2 + 3);
    EXPECT_EQ(foal.GrowthLeft, c.growthLeft);
    EXPECT_EQ(foal.Decline, c.growthLeft - 1);
    EXPECT_EQ(foal.Sex, 1);
  }
}

TEST(ConceiveFoalTest, IsAnUnbornUnnamedFoalWithGradesOfItsOwnWords) {
  ScriptedRandom random{};
  random.Add(0.0f, 14);  // every pair from word 0 of each parent
  random.Add(0.1f);      // sex: female
  random.Add(0.9f, 2);
  const HorseRecord foal = ConceiveFoal(kSire, Dam(3), 31, random);
  HorseRecord expected;
  expected.Id = 31;
  expected.Name = "（未命名）";
  expected.Genes = {kSire[0] & kAllPairsFull, kDam[0]};
  // Grades from word 0 of each: speed 1+2, stamina 2+0, temper 1+2, guts 1+0, health 2+2,
  // style 1+0, growth 1+2.
  expected.SPGrowth = 9;
  expected.STGrowth = 8;
  expected.SP = RoundEven(3 * 9 + 100 + 2 * 16);
  expected.ST = RoundEven(3 * 8 + 100 + 2 * 16);
  expected.Temper = 3;
  expected.Guts = 1;
  expected.Style = 1;
  expected.Health = 4;
  expected.Age = -1;
  expected.Generation = 4;
  expected.GrowthLeft = 18;
  expected.Decline = 17;
  expected.State = 0;
  EXPECT_EQ(foal, expected);
}

}  // namespace
}  // namespace pg
