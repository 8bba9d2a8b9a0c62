#pragma once
// One race of the calendar, in the field order of Data/Program.txt.

#include <array>
#include <cstdint>
#include <string>

namespace pg {

inline constexpr int kWeeksPerYear = 48;
inline constexpr int kRaceSlots = 3;

struct ProgramEntry {
  std::string Name;
  std::int16_t Distance = 0;  // hundreds of metres
  std::int16_t RaceClass = 0;
  std::int16_t SexLimit = 0;  // 0: fillies and mares only
  std::int16_t AgeLimit = 0;  // 1 none, 2 two-year-olds, 3 three-year-olds, 4 three and under
  std::int16_t RivalSet = 0;

  bool operator==(const ProgramEntry&) const = default;
};

// Program[slot][week], slot 1..3 (index 0 unused), week 0..47.
using RaceCalendar = std::array<std::array<ProgramEntry, kWeeksPerYear>, kRaceSlots + 1>;

}  // namespace pg
