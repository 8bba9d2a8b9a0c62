#pragma once
// One runner of a race; the race window's table holds rows 1..8, row 0 is scratch.

#include <array>
#include <cstdint>
#include <string>

namespace pg {

inline constexpr int kRunners = 8;

struct RunnerRecord {
  std::string Name;
  std::int32_t Remaining = 0;           // millimetres to the line
  std::array<std::int16_t, 6> Speed{};  // phase values, indices 1..5
  std::int16_t Temper = 0;
  std::int16_t Delay = 0;
  std::uint8_t Own = 0;

  bool operator==(const RunnerRecord&) const = default;
};

using RunnerTable = std::array<RunnerRecord, kRunners + 1>;
// The runners' names as the player reads them, by row like the table.
using RunnerNames = std::array<std::string, kRunners + 1>;

}  // namespace pg
