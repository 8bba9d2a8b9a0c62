#pragma once
// What the race window knows about the race in hand, beside the runner table itself.

#include <array>
#include <cstdint>
#include <string>

#include "core/runner_record.h"

namespace pg {

// The leader's last 200 m are shown close up: the camera follows the leader, the commentary
// strip stops moving and the radar and the strip are wiped black.
inline constexpr std::int32_t kCloseUpMm = 200000;

// One entry of the running order: a runner row and where it stood at the sort.
struct SortEntry {
  std::int16_t Runner = 0;  // row 1..8 of the runner table; 0 before the first sort
  std::int32_t Remaining = 0;

  bool operator==(const SortEntry&) const = default;
};

struct RaceState {
  std::int16_t RaceYear = 0;
  std::int16_t RaceWeek = 0;  // calendar week 0..47 of the races being run
  std::int16_t RaceNo = 0;    // race slot 1..3; 1 in an exhibition
  std::string RaceName;
  std::int16_t RaceDistance = 0;  // hundreds of metres
  // The row whose progress ends the phases and places the camera.
  std::int16_t Tracked = 0;

  // Order[1..8]: the field by distance left at the last sort; Order[0] is swap space.
  std::array<SortEntry, kRunners + 1> Order{};
  // Gap[k]: how far position k+1 is behind position k at the last sort, k = 1..7.
  std::array<std::int32_t, kRunners> Gap{};
  // Placing[k]: the row placed k-th, k = 1..Finished.
  std::array<std::int16_t, kRunners + 1> Placing{};
  std::int16_t Finished = 0;
  // Steps since the set-up, the fast-forward included. Wider than the other counters: a
  // badly overweight runner can take tens of thousands of steps over a long race.
  std::int32_t StepCount = 0;
  bool LateStart = false;
  // The commentary's line counter: the line shown at the bottom of the strip. The
  // timeline keeps it because the home turn sorts the field at fixed lines.
  std::int16_t CommentLine = 5;
};

}  // namespace pg
