#pragma once
// What a race pays and records for the player's horse: the prize table, the place written
// for the week's booking, and the G1 bit of a G1 win.

#include <array>
#include <cstdint>
#include <optional>

namespace pg {

// A G1 race of the checklist: its bit of G1Flags, where it stands in the calendar, and the
// short label the farm dialog shows.
struct G1Race {
  int bit;
  std::int16_t slot;
  std::int16_t week;
  const char* label;
};
inline constexpr int kG1RaceCount = 23;
extern const std::array<G1Race, kG1RaceCount> kG1Table;

// The bit of the G1 race at slot and week, or nothing.
std::optional<int> G1Bit(std::int16_t slot, std::int16_t week);

// The prize for a place (1 or 2) in a race of the class; 0 where the table pays nothing.
std::int16_t PrizeFor(std::int16_t raceClass, int place);

// The player's horse's result as the week's booking reads it.
struct RaceOutcome {
  std::int16_t rank = 0;              // 0 a G1 win, 1 any other win, 2..8 the place
  std::optional<std::int16_t> prize;  // written only for a paying place
  std::int32_t g1Flags = 0;
};

// The result of finishing `place` (1..8) in the race of `raceClass` at slot and week, with the
// farm's flags as they stand.
RaceOutcome OutcomeFor(int place, std::int16_t raceClass, std::int16_t slot, std::int16_t week,
                       std::int32_t g1Flags);

}  // namespace pg
