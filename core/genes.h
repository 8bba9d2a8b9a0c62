#pragma once
// The two gene words of a horse, an auction lot or a stallion: seven two-bit pairs, each
// pair's grade 0..4 counting its set bits in both words.

#include <cstdint>
#include <string>

namespace pg {

// Lower bits of the seven pairs, with the trait each one carries.
namespace gene {
inline constexpr int kSpeed = 15;
inline constexpr int kStamina = 13;
inline constexpr int kTemper = 11;
inline constexpr int kGuts = 9;
inline constexpr int kHealth = 7;
inline constexpr int kStyle = 5;
inline constexpr int kGrowthType = 3;
}  // namespace gene

// Bits 17 and up carry nothing, so a gene word lies in 0..kMaxGeneWord.
inline constexpr std::int32_t kMaxGeneWord = (1 << 17) - 1;

// The grade 0..4 of the pair whose lower bit is q: the set bits among bits q and q+1 of
// both words.
std::int16_t GradeOf(std::int32_t word0, std::int32_t word1, int q);

// "D", "C", "B", "A", "S" for grades 0..4.
const char* GradeLetter(int grade);

// The growth type named by the grade of pair 3: "晩成型", "普通型" or "早熟型".
const char* GrowthTypeName(int grade);
// The same as the player reads it.
std::string ShownGrowthType(int grade);

}  // namespace pg
