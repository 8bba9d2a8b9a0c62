#include "race/race_steps.h"

#include <algorithm>
#include <array>

#include "core/numeric.h"

namespace pg {
namespace {

// Within 4 m behind or 6 m ahead counts as a close fight.
constexpr std::int32_t kCloseBehind = 4000;
constexpr std::int32_t kCloseAhead = 6000;

int PositionOf(const RaceState& race, std::int16_t row) {
  for (int k = 1; k <= kRunners; ++k) {
    if (race.Order[k].Runner == row) return k;
  }
  return 0;
}

std::int16_t PhaseValue(const RunnerTable& runners, RaceState& race, std::int16_t row) {
  const RunnerRecord& runner = runners[row];
  const std::int64_t metresLeft = Int(runner.Remaining / 1000.0);
  if (metresLeft >= 400 && metresLeft <= 800) return runner.Speed[3];
  if (metresLeft >= 0 && metresLeft <= 399) {
    Sort(runners, race);
    return InCloseFight(race, PositionOf(race, row)) ? runner.Speed[5] : runner.Speed[4];
  }
  const std::int64_t distance = race.RaceDistance;
  const bool firstStretch = (distance - 4) * 100 <= metresLeft && metresLeft <= distance * 100;
  return firstStretch ? runner.Speed[1] : runner.Speed[2];
}

}  // namespace

std::int32_t StepLength(std::int16_t v) {
  const double capped = std::min(v, kFastestPhaseValue);
  return Clamp32(Int(20000.0 / (13.0 - capped / 100.0)));
}

void Sort(const RunnerTable& runners, RaceState& race) {
  auto& order = race.Order;
  for (std::int16_t i = 1; i <= kRunners; ++i) order[i] = {i, runners[i].Remaining};
  for (int last = kRunners - 1; last >= 1; --last) {
    for (int j = 1; j <= last; ++j) {
      if (order[j + 1].Remaining < order[j].Remaining) {
        order[0] = order[j];
        order[j] = order[j + 1];
        order[j + 1] = order[0];
      }
    }
  }
  for (int i = 1; i < kRunners; ++i) {
    race.Gap[i] = Clamp32(std::int64_t{order[i + 1].Remaining} - order[i].Remaining);
  }
}

bool InCloseFight(const RaceState& race, int position) {
  if (position <= 1) return race.Gap[1] <= kCloseBehind;
  if (position >= kRunners) return race.Gap[kRunners - 1] <= kCloseAhead;
  return race.Gap[position] <= kCloseBehind || race.Gap[position - 1] <= kCloseAhead;
}

void MoveHorse(RunnerTable& runners, RaceState& race, RandomInterface& random) {
  std::array<bool, kRunners + 1> seenPastLine{};
  bool anySeen = false;
  for (std::int16_t row = 1; row <= kRunners; ++row) {
    random.Reseed();
    const std::int16_t v = PhaseValue(runners, race, row);
    RunnerRecord& runner = runners[row];
    if (runner.Remaining < 1 && runner.Delay == 0) {
      runner.Delay = -1;
      seenPastLine[row] = true;
      anySeen = true;
    }
    if (runner.Delay < 1) {
      const double r = random.RandomUnit();
      const double wobble = (r - 0.5) * (runner.Temper + 1) * 10;
      runner.Remaining = Clamp32(std::int64_t{runner.Remaining} - StepLength(v) + Int(wobble));
    } else {
      --runner.Delay;
    }
  }
  if (!anySeen) return;
  // Places go in the order runners are seen past the line, and those seen in the same step
  // in the order of the last sort. The placed runners need not head that order: a runner
  // placed a step ago runs on at its cruising value and can be passed by one that crossed
  // later, so the runners to place are picked out of the order by row, never by position.
  if (race.Order[1].Runner == 0) Sort(runners, race);
  for (int k = 1; k <= kRunners; ++k) {
    const std::int16_t row = race.Order[k].Runner;
    if (seenPastLine[row] && race.Finished < kRunners) race.Placing[++race.Finished] = row;
  }
}

}  // namespace pg
