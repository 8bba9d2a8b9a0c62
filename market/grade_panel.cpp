#include "market/grade_panel.h"

namespace pg {

GradePanel PanelOf(const GeneWords& genes) {
  constexpr std::array<int, 5> kShown = {gene::kSpeed, gene::kStamina, gene::kTemper, gene::kGuts,
                                         gene::kHealth};
  GradePanel panel;
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    panel.letters[i] = GradeLetter(GradeOf(genes, kShown[i]));
  }
  panel.growth = GrowthTypeName(GradeOf(genes, gene::kGrowthType));
  return panel;
}

}  // namespace pg
