#pragma once
// The step simulation: the running order, one step of the field, finish and placing.

#include <cstdint>

#include "core/platform.h"
#include "core/runner_record.h"
#include "race/race_state.h"

namespace pg {

// The step formula divides by (13 - v / 100): at 1300 it divides by zero and above it the
// runner would move away from the line. Phase values above this run at this value; rival
// values grow without bound with the difficulty level.
inline constexpr std::int16_t kFastestPhaseValue = 1299;

// Millimetres run in one 100 ms step at phase value v, before the wobble.
std::int32_t StepLength(std::int16_t v);

// Refreshes Order and Gap: the field by distance left, ties kept in gate order.
void Sort(const RunnerTable& runners, RaceState& race);

// Whether the runner in position k (1..8) of the last sort is in a close fight.
bool InCloseFight(const RaceState& race, int position);

// One step for all eight runners: phase value, finish check, move or gate wait; then the
// runners seen past the line in this step are placed.
void MoveHorse(RunnerTable& runners, RaceState& race, RandomInterface& random);

}  // namespace pg
