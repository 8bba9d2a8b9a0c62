/*
 * Turns a pair of gene words into what the auction and stud windows show and what a new horse
 * carries. PanelOf reads the five shown trait grades and the growth type into a GradePanel.
 * SpokenPanel joins that panel into one phrase for a screen reader. SetTraitsFromGenes copies the
 * grades into a horse's traits, and DrawJitter draws one term of its growth jitter.
 */
#include "market/grade_panel.h"

#include "core/horse_record.h"
#include "core/numeric.h"
#include "core/platform.h"

namespace pg {

GradePanel PanelOf(const GeneWords& genes) {
  constexpr std::array<int, 5> kShown = {gene::kSpeed, gene::kStamina, gene::kTemper, gene::kGuts,
                                         gene::kHealth};
  GradePanel panel;
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    // The order of kShown fixes the slot of each letter, which matches the captions the panel
    // labels show.
    panel.letters[i] = GradeLetter(GradeOf(genes, kShown[i]));
  }
  panel.growth = ShownGrowthType(GradeOf(genes, gene::kGrowthType));
  return panel;
}

std::string SpokenPanel(const GradePanel& panel) {
  const auto& l = panel.letters;
  return Fill(Tr("GradePanel", "ＳＰ：%1、ＳＴ：%2、気性：%3、根性：%4、健康：%5、%6"),
              {l[0], l[1], l[2], l[3], l[4], panel.growth});
}

void SetTraitsFromGenes(HorseRecord& horse) {
  // The growth traits are stored as the grade plus 6, so grade 0 gives 6 and grade 4 gives 10.
  horse.SPGrowth = static_cast<std::int16_t>(GradeOf(horse.Genes, gene::kSpeed) + 6);
  horse.STGrowth = static_cast<std::int16_t>(GradeOf(horse.Genes, gene::kStamina) + 6);
  horse.Temper = GradeOf(horse.Genes, gene::kTemper);
  horse.Guts = GradeOf(horse.Genes, gene::kGuts);
  horse.Style = GradeOf(horse.Genes, gene::kStyle);
  horse.Health = GradeOf(horse.Genes, gene::kHealth);
}

std::int64_t DrawJitter(RandomInterface& random) {
  // The draw maps to [-1, 1). A draw of 0.25 gives -0.5, which becomes -1, and 0.75 gives 0.5,
  // which becomes 0.
  return Int(random.RandomUnit() * 2.0 - 1.0);
}

}  // namespace pg
