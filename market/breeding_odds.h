#pragma once
// What a covering can give: the exact chance of each of the foal's grades, read from the
// parents' gene words before the covering. The foal takes each pair of its first word from one
// of the sire's two words and each pair of its second word from one of the dam's, every choice
// even and independent, so a grade's chance is a whole number of the four equally likely
// choices of a pair.

#include <array>
#include <string>
#include <vector>

#include "market/grade_panel.h"

namespace pg {

// The sire's word times the dam's word, for one pair.
inline constexpr int kParentWordChoices = 4;

struct OddsBar {
  std::string label;  // a grade letter or a growth type
  int choices = 0;    // out of kParentWordChoices

  bool operator==(const OddsBar&) const = default;
};

struct OddsLine {
  std::string trait;  // "ＳＰ", "ＳＴ", "気性", "根性", "健康" or "成長型"
  std::vector<OddsBar> bars;

  bool operator==(const OddsLine&) const = default;
};

// Five grade lines with S, A, B, C, D, then the growth type with 早熟型, 普通型, 晩成型.
using BreedingOdds = std::array<OddsLine, 6>;

BreedingOdds OddsOf(const GeneWords& sire, const GeneWords& dam);

// A whole number, since 100 is a multiple of the four choices.
constexpr int PercentOf(int choices) {
  return choices * 100 / kParentWordChoices;
}

}  // namespace pg
