// The grade panel of the auction and the stud service: each letter under its own trait.

#include "market/grade_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pg {
namespace {

// Gene words in which each pair, given by its lower bit, has the given grade 0..4: up to two
// set bits in the first word, the rest in the second.
GeneWords WordsWithGrades(std::initializer_list<std::pair<int, int>> pairGrades) {
  GeneWords words{};
  for (const auto& [q, grade] : pairGrades) {
    const int first = std::min(grade, 2);
    const int second = grade - first;
    words[0] |= ((1 << first) - 1) << q;
    words[1] |= ((1 << second) - 1) << q;
  }
  return words;
}

TEST(GradePanelTest, ShowsEachTraitsOwnLetterAndTheGrowthType) {
  struct Case {
    int speed, stamina, temper, guts, health, style, growth;
    GradePanel expected;
  };
  // A different grade for every trait shown, so no two traits can trade places unseen; the
  // running style is not shown.
  const Case cases[] = {
      {4, 3, 2, 1, 0, 2, 2, {{"S", "A", "B", "C", "D"}, "普通型"}},
      {0, 1, 2, 3, 4, 0, 4, {{"D", "C", "B", "A", "S"}, "早熟型"}},
      {2, 4, 0, 3, 1, 4, 1, {{"B", "S", "D", "A", "C"}, "晩成型"}},
  };
  for (const Case& c : cases) {
    const GeneWords genes = WordsWithGrades({{gene::kSpeed, c.speed},
                                             {gene::kStamina, c.stamina},
                                             {gene::kTemper, c.temper},
                                             {gene::kGuts, c.guts},
                                             {gene::kHealth, c.health},
                                             {gene::kStyle, c.style},
                                             {gene::kGrowthType, c.growth}});
    const GradePanel panel = PanelOf(genes);
    EXPECT_EQ(panel.letters, c.expected.letters) << "genes " << genes[0] << "/" << genes[1];
    EXPECT_EQ(panel.growth, c.expected.growth) << "genes " << genes[0] << "/" << genes[1];
  }
}

}  // namespace
}  // namespace pg
