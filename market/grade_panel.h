#pragma once
// The grade letters and growth type that the auction and the stud-service window show for a
// pair of gene words.

#include <array>
#include <cstdint>
#include <string>

#include "core/genes.h"

namespace pg {

using GeneWords = std::array<std::int32_t, 2>;

inline std::int16_t GradeOf(const GeneWords& genes, int q) {
  return GradeOf(genes[0], genes[1], q);
}

// The letters after "ＳＰ：", "ＳＴ：", "気性：", "根性：", "健康：", then the growth type;
// "-" and "成長型" while nothing is chosen.
struct GradePanel {
  std::array<std::string, 5> letters{"-", "-", "-", "-", "-"};
  std::string growth = "成長型";

  bool operator==(const GradePanel&) const = default;
};

GradePanel PanelOf(const GeneWords& genes);

}  // namespace pg
