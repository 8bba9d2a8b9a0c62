#include "market/breeding_odds.h"

#include <QtGlobal>
#include "core/texts.h"

namespace pg {
namespace {

// The set bits of pair q in one word: what that word passes on.
int PairBits(std::int32_t word, int q) {
  return GradeOf(word, 0, q);
}

// For grades 0..4, how many of the four parent-word choices give the foal that grade of pair q.
std::array<int, 5> PairGradeChoices(const GeneWords& sire, const GeneWords& dam, int q) {
  std::array<int, 5> choices{};
  for (const std::int32_t sireWord : sire) {
    for (const std::int32_t damWord : dam) ++choices[PairBits(sireWord, q) + PairBits(damWord, q)];
  }
  return choices;
}

}  // namespace

BreedingOdds OddsOf(const GeneWords& sire, const GeneWords& dam) {
  struct Shown {
    const char* trait;
    int pair;
  };
  static constexpr std::array<Shown, 5> kShown = {
      {{QT_TRANSLATE_NOOP("Traits", "ＳＰ"), gene::kSpeed},
       {QT_TRANSLATE_NOOP("Traits", "ＳＴ"), gene::kStamina},
       {QT_TRANSLATE_NOOP("Traits", "気性"), gene::kTemper},
       {QT_TRANSLATE_NOOP("Traits", "根性"), gene::kGuts},
       {QT_TRANSLATE_NOOP("Traits", "健康"), gene::kHealth}}};
  BreedingOdds odds;
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    const std::array<int, 5> choices = PairGradeChoices(sire, dam, kShown[i].pair);
    odds[i].trait = Tr("Traits", kShown[i].trait);
    for (int grade = 4; grade >= 0; --grade) {
      odds[i].bars.push_back({GradeLetter(grade), choices[grade]});
    }
  }
  const std::array<int, 5> growth = PairGradeChoices(sire, dam, gene::kGrowthType);
  odds[5].trait = Tr("Traits", "成長型");
  odds[5].bars = {{ShownGrowthType(4), growth[3] + growth[4]},
                  {ShownGrowthType(2), growth[2]},
                  {ShownGrowthType(0), growth[0] + growth[1]}};
  return odds;
}

}  // namespace pg
