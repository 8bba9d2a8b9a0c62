/*
 * Checks that OddsOf counts, for each trait, how many of the four sire-word and dam-word pairings
 * give each grade, and that it names its lines and bars. It also checks that real InheritGenes
 * runs on a seeded generator land near those counts.
 */
#include "market/breeding_odds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "market/inheritance.h"
#include "platform/seeded_random.h"

namespace pg {
namespace {

constexpr std::int32_t kAllPairsFull = 0x1FFF8;  // bits 3..16
// Sets only bits 0..2 and 17..31, which lie outside every pair.
constexpr std::int32_t kNoTraitBits = static_cast<std::int32_t>(0xFFFE0007u);

// Speed and growth pairs with one set bit in the first word and two in the second.
constexpr GeneWords kOneAndTwo = {(1 << 15) | (1 << 3), (3 << 15) | (3 << 3)};

// Chances out of four: S, A, B, C, D for ＳＰ, ＳＴ, 気性, 根性, 健康, then 早熟型, 普通型, 晩成型.
using Grades = std::array<int, 5>;
// Bars run S to D, so all four choices on the last bar means grade 0 for certain.
constexpr Grades kAllD = {0, 0, 0, 0, 4};
constexpr Grades kAllS = {4, 0, 0, 0, 0};

// One expected table holds five rows of S..D chances for the traits, then the early, normal and
// late growth chances.
struct Case {
  const char* name;
  GeneWords sire, dam;
  std::array<Grades, 5> grades;
  std::array<int, 3> growth;
};

TEST(BreedingOddsTest, ExactChancesFromTheParentWords) {
  // Worked case: sire speed bits {1, 2} against dam {0, 1} give sums 1, 2, 2, 3 over the four
  // pairings, so C 1, B 2, A 1, and growth early 1, normal 2, late 1. An empty sire with a full
  // dam word 0 gives B or D, half each.
  const Case cases[] = {
      {"all zero", {0, 0}, {0, 0}, {kAllD, kAllD, kAllD, kAllD, kAllD}, {0, 0, 4}},
      {"all full",
       {kAllPairsFull, kAllPairsFull},
       {kAllPairsFull, kAllPairsFull},
       {kAllS, kAllS, kAllS, kAllS, kAllS},
       {4, 0, 0}},
      {"bits outside the pairs pass nothing on",
       {kNoTraitBits, kNoTraitBits},
       {kNoTraitBits, 0x7},
       {kAllD, kAllD, kAllD, kAllD, kAllD},
       {0, 0, 4}},
      {"an empty sire leaves only the dam's half",
       {0, 0},
       {kAllPairsFull, 0},
       {Grades{0, 0, 2, 0, 2}, {0, 0, 2, 0, 2}, {0, 0, 2, 0, 2}, {0, 0, 2, 0, 2}, {0, 0, 2, 0, 2}},
       {0, 2, 2}},
      {"bit 16 belongs to the speed pair",
       {1 << 16, 3 << 15},
       {0, 0},
       {Grades{0, 0, 2, 2, 0}, kAllD, kAllD, kAllD, kAllD},
       {0, 0, 4}},
      {"one and two bits against none and one",
       kOneAndTwo,
       {0, (1 << 15) | (1 << 3)},
       {Grades{0, 1, 2, 1, 0}, kAllD, kAllD, kAllD, kAllD},
       {1, 2, 1}},
      {"every pair different",
       {(1 << 3) | (2 << 5) | (3 << 7) | (1 << 9) | (2 << 11) | (3 << 13) | (1 << 15),
        (2 << 3) | (3 << 5) | (1 << 7) | (2 << 9) | (3 << 11) | (1 << 13) | (2 << 15)},
       {(3 << 3) | (3 << 7) | (3 << 11) | (3 << 15), (1 << 5) | (1 << 9)},
       {Grades{0, 2, 0, 2, 0}, {0, 0, 2, 2, 0}, {1, 1, 1, 1, 0}, {0, 0, 2, 2, 0}, {1, 1, 1, 1, 0}},
       {2, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BreedingOdds odds = OddsOf(c.sire, c.dam);
    // Each line's bars must account for every pairing.
    for (std::size_t trait = 0; trait < odds.size(); ++trait) {
      int sum = 0;
      for (const OddsBar& bar : odds[trait].bars) sum += bar.choices;
      EXPECT_EQ(sum, kParentWordChoices) << odds[trait].trait;
    }
    for (std::size_t trait = 0; trait < c.grades.size(); ++trait) {
      for (std::size_t bar = 0; bar < 5; ++bar) {
        EXPECT_EQ(odds[trait].bars[bar].choices, c.grades[trait][bar])
            << odds[trait].trait << " " << odds[trait].bars[bar].label;
      }
    }
    // The sixth entry is the growth type, with three bars only.
    for (std::size_t bar = 0; bar < 3; ++bar) {
      EXPECT_EQ(odds[5].bars[bar].choices, c.growth[bar]) << odds[5].bars[bar].label;
    }
  }
}

TEST(BreedingOddsTest, NamesTheTraitsAndGradesInTheOrderShown) {
  const BreedingOdds odds = OddsOf(kOneAndTwo, {0, (1 << 15) | (1 << 3)});
  const std::array<const char*, 5> traits = {"ＳＰ", "ＳＴ", "気性", "根性", "健康"};
  for (std::size_t trait = 0; trait < traits.size(); ++trait) {
    EXPECT_EQ(odds[trait].trait, traits[trait]);
    ASSERT_EQ(odds[trait].bars.size(), 5u);
    for (std::size_t bar = 0; bar < 5; ++bar) {
      EXPECT_EQ(odds[trait].bars[bar].label, std::string(1, "SABCD"[bar]));
    }
  }
  EXPECT_EQ(odds[5], (OddsLine{"成長型", {{"早熟型", 1}, {"普通型", 2}, {"晩成型", 1}}}));
  // PercentOf scales a count out of four to a percent, 25 per choice.
  EXPECT_EQ(PercentOf(1), 25);
  EXPECT_EQ(PercentOf(4), 100);
}

// The inheritance itself, run many times on a seeded generator, gives each grade as often as
// the odds say, and never one whose chance is nil.
TEST(BreedingOddsTest, CountedFoalsOfASeededCoveringLoopAgreeWithTheOdds) {
  constexpr int kFoals = 4000;
  constexpr double kTolerance = 0.04;  // about five standard deviations at 4000 foals
  // Three parent pairs, running from uneven words to patterns spread over every pair, each bred
  // 4000 times.
  const std::array<std::pair<GeneWords, GeneWords>, 3> parents = {{
      {{112504, 100696}, {kAllPairsFull, 0}},
      {kOneAndTwo, {0, (1 << 15) | (1 << 3)}},
      {{0x2A550, 0x15AA8}, {0x0F0F8, 0x1E1E0}},
  }};
  // In the order OddsOf lists its traits, with the growth type last.
  const std::array<int, 6> pairs = {gene::kSpeed, gene::kStamina, gene::kTemper,
                                    gene::kGuts,  gene::kHealth,  gene::kGrowthType};
  SeededRandom random(std::uint64_t{13});
  for (const auto& [sire, dam] : parents) {
    const BreedingOdds odds = OddsOf(sire, dam);
    std::array<std::array<int, 5>, 6> counted{};  // in the bar order of the odds
    for (int foal = 0; foal < kFoals; ++foal) {
      const GeneWords genes = InheritGenes(sire, dam, random);
      for (std::size_t trait = 0; trait < pairs.size(); ++trait) {
        const int grade = GradeOf(genes, pairs[trait]);
        // Trait bars run S to D, so grade 4 lands on bar 0. For growth, grade 3 or 4 is early, 2
        // is normal, and 0 or 1 is late.
        const int bar = trait < 5 ? 4 - grade : (grade >= 3 ? 0 : grade == 2 ? 1 : 2);
        ++counted[trait][bar];
      }
    }
    for (std::size_t trait = 0; trait < odds.size(); ++trait) {
      for (std::size_t bar = 0; bar < odds[trait].bars.size(); ++bar) {
        const OddsBar& expected = odds[trait].bars[bar];
        const double share = static_cast<double>(counted[trait][bar]) / kFoals;
        SCOPED_TRACE(odds[trait].trait + " " + expected.label);
        EXPECT_NEAR(share, PercentOf(expected.choices) / 100.0, kTolerance);
        // A bar with no chance must stay exactly zero, not merely within tolerance.
        if (expected.choices == 0) {
          EXPECT_EQ(counted[trait][bar], 0);
        }
      }
    }
  }
}

}  // namespace
}  // namespace pg
