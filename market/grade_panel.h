#pragma once
// What the auction and the stud service read from a pair of gene words: the grade letters and
// growth type their windows show, and the traits of a horse that joins the farm.

#include <array>
#include <cstdint>
#include <string>

#include "core/genes.h"
#include "core/texts.h"

namespace pg {

struct HorseRecord;
class RandomInterface;

using GeneWords = std::array<std::int32_t, 2>;

inline std::int16_t GradeOf(const GeneWords& genes, int q) {
  return GradeOf(genes[0], genes[1], q);
}

// The letters after "ＳＰ：", "ＳＴ：", "気性：", "根性：", "健康：", then the growth type;
// "-" and "成長型" while nothing is chosen.
struct GradePanel {
  std::array<std::string, 5> letters{"-", "-", "-", "-", "-"};
  std::string growth = Tr("GradePanel", "成長型");

  bool operator==(const GradePanel&) const = default;
};

GradePanel PanelOf(const GeneWords& genes);

// The panel as a screen reader says it, in one phrase: "ＳＰ：A、ＳＴ：B、…、晩成型".
std::string SpokenPanel(const GradePanel& panel);

// A line of the auction's or the stud window's list as a screen reader says it: a phrase in
// place of the line's terse text, and the grades of its horse, which the panel shows only
// once the line is chosen.
struct SpokenLine {
  std::string name;
  std::string description;

  bool operator==(const SpokenLine&) const = default;
};

// Sets the traits that follow from `horse.Genes` alone: SPGrowth, STGrowth, Temper, Guts,
// Style and Health.
void SetTraitsFromGenes(HorseRecord& horse);

// One term of a new horse's growth jitter: -1 for a draw below one half, else 0.
std::int64_t DrawJitter(RandomInterface& random);

}  // namespace pg
