/*
 * Reads trait grades out of the two gene words and turns grades into the letter and growth-type
 * texts shown to the player.
 */
#include "core/genes.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

#include "core/texts.h"

namespace pg {

std::int16_t GradeOf(std::int32_t word0, std::int32_t word1, int q) {
  const auto pairBits = [q](std::int32_t word) {
    // Example: q=3 takes bits 3 and 4; a word with both set gives 2, so two such words give grade
    // 4.
    const auto bits = static_cast<std::uint32_t>(word) >> q;
    return static_cast<std::int16_t>((bits & 1u) + ((bits >> 1) & 1u));
  };
  return static_cast<std::int16_t>(pairBits(word0) + pairBits(word1));
}

const char* GradeLetter(int grade) {
  static constexpr std::array<const char*, 5> kLetters = {"D", "C", "B", "A", "S"};
  return kLetters[static_cast<std::size_t>(std::clamp(grade, 0, 4))];
}

const char* GrowthTypeName(int grade) {
  // Grades 0 and 1 share the first name; 3 and above share the last.
  if (grade <= 1) return QT_TRANSLATE_NOOP("Growth", "晩成型");
  if (grade == 2) return QT_TRANSLATE_NOOP("Growth", "普通型");
  return QT_TRANSLATE_NOOP("Growth", "早熟型");
}

std::string ShownGrowthType(int grade) {
  return Tr("Growth", GrowthTypeName(grade));
}

}  // namespace pg
