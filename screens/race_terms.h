#pragma once
// What a race of the calendar pays and asks, told on its name wherever the stable or the
// calendar shows it: its class, the prizes for first and second, and the wins it needs.

#include <string>

#include "core/program_entry.h"

namespace pg {

// For example "Ｇ１・１着20000万円・２着5000万円・５勝（うちＧ１２勝）以上"; in English
// "G1 (top) · 1st ¥200.00M, 2nd ¥50.00M · needs 5 wins, 2 of them G1". Empty for a race of
// no known class, which pays nothing and asks nothing.
std::string RaceTerms(const ProgramEntry& race);

// A race class as the player reads it: "Ｇ１", "オープン", "条件戦", ...
std::string RaceClassName(std::int16_t raceClass);

}  // namespace pg
