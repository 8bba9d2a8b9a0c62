/*
 * Builds a race runner's per-phase Speed table from a horse record. Both builders go through
 * SetPhases: it fills every entry with speed, sets entry 0 to 0, puts stamina in entry 2 and adds
 * fifteen times guts to entry 5. ApplyStyle then shifts speed between phases by running style. The
 * player's runner first pays for wins and weight, and gains from youth; a stored runner only loses
 * 20 speed.
 */
#include "race/runner_rows.h"

#include <cstdint>

#include "core/numeric.h"

namespace pg {
namespace {

// How a running style spreads speed over the race: Speed[1], [3], [4], [5] shifts.
void ApplyStyle(RunnerRecord& runner, std::int16_t style) {
  auto shift = [&runner](int phase, int by) {
    runner.Speed[phase] = Clamp16(runner.Speed[phase] + by);
  };
  // Styles 0 and 1 behave alike, and unknown styles change nothing. For example, style 4 on a flat
  // 60 gives Speed[1] 10, Speed[4] 160, and Speed[5] 160 plus the guts bonus.
  switch (style) {
    case 0:
    case 1:
      shift(1, 50);
      break;
    case 2:
      shift(3, 50);
      break;
    case 3:
      shift(1, -50);
      shift(3, 50);
      shift(4, 50);
      shift(5, 50);
      break;
    case 4:
      shift(1, -50);
      shift(4, 100);
      shift(5, 100);
      break;
    default:
      break;
  }
}

void SetPhases(RunnerRecord& runner, std::int16_t speed, std::int16_t stamina, std::int16_t guts) {
  runner.Speed.fill(speed);
  runner.Speed[0] = 0;
  runner.Speed[2] = stamina;
  runner.Speed[5] = Clamp16(runner.Speed[5] + std::int64_t{guts} * 15);
}

}  // namespace

RunnerRecord PlayerRunner(const HorseRecord& horse) {
  const std::int64_t wins = horse.Results[1];
  // SP 400 with two wins gives Int(80) - 10 = 70.
  std::int16_t speed = RoundEven(static_cast<double>(Int(horse.SP / 5.0) - wins * 5));
  std::int16_t stamina = RoundEven(static_cast<double>(Int(horse.ST / 5.0) - wins * 5));
  // Too light costs stamina, too heavy costs speed; within 3 kg of the ideal costs nothing.
  if (horse.Weight < -3) {
    // Weight -5 gives over = -2, so stamina loses 2 × 4 = 8. Weight 6 costs speed 2 × 9 = 18.
    const double over = horse.Weight + 3.0;
    stamina = RoundEven(stamina - 2 * over * over);
  } else if (horse.Weight > 3) {
    const double over = horse.Weight - 3.0;
    speed = RoundEven(speed - 2 * over * over);
  }
  // Youngsters race their own age: two-year-olds gain 10, three-year-olds 5.
  if (horse.Age <= 4) {
    // Age 2 gains 10 and age 3 gains 5; age 4 passes through with 0.
    const std::int64_t youth = 20 - 5 * std::int64_t{horse.Age};
    speed = Clamp16(speed + youth);
    stamina = Clamp16(stamina + youth);
  }
  RunnerRecord runner;
  runner.Name = horse.Name;
  SetPhases(runner, speed, stamina, horse.Guts);
  runner.Temper = horse.Temper;
  runner.Own = 1;
  ApplyStyle(runner, horse.Style);
  return runner;
}

void FillStoredRunner(RunnerRecord& row, const HorseRecord& stored) {
  row.Name = stored.Name;
  const std::int16_t speed = RoundEven(static_cast<double>(Int(stored.SP / 5.0) - 20));
  const std::int16_t stamina = RoundEven(static_cast<double>(Int(stored.ST / 5.0)));
  SetPhases(row, speed, stamina, stored.Guts);
  row.Temper = stored.Temper;
  ApplyStyle(row, stored.Style);
}

}  // namespace pg
