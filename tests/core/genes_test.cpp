/*
 * Tests GradeOf and the names of its grades. GradeOf counts how many of bits q and q+1 are set
 * across two words, giving 0 to 4. GradeLetter and GrowthTypeName map each grade to its label.
 */
#include "core/genes.h"

#include <gtest/gtest.h>

#include <string>

namespace pg {
namespace {

TEST(GradeOfTest, CountsThePairsBitsInBothWords) {
  struct Case {
    std::int32_t word0, word1;
    int q;
    int grade;
  };
  // For example, bits 15 and 16 of word0 plus bit 15 of word1 make 3. With q=13 the same word0 has
  // neither bit 13 nor bit 14 set, so it scores 0.
  const Case cases[] = {
      {(1 << 15) | (1 << 16), 1 << 15, 15, 3},
      {1 << 16, 0, 15, 1},
      {1 << 16, 0, 13, 0},
      {1 << 16, 0, 3, 0},
      {0b11000, 0b11111, 3, 4},  // bits 0..2 add nothing
      {0b00111, 0b00111, 3, 0},
      {0x7fffffff, 0, 7, 2},  // bits outside the pair are ignored
      {1 << 11, 1 << 12, 11, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GradeOf(c.word0, c.word1, c.q), c.grade) << c.word0 << " " << c.word1 << " " << c.q;
  }
}

TEST(GradeOfTest, LettersAndGrowthTypes) {
  const char* letters[] = {"D", "C", "B", "A", "S"};
  // Grades 0 and 1 share a growth type, as do grades 3 and 4.
  const char* growth[] = {"晩成型", "晩成型", "普通型", "早熟型", "早熟型"};
  for (int grade = 0; grade <= 4; ++grade) {
    EXPECT_EQ(std::string(GradeLetter(grade)), letters[grade]);
    EXPECT_EQ(std::string(GrowthTypeName(grade)), growth[grade]);
  }
}

}  // namespace
}  // namespace pg
