/*
 * Turns the game's double-valued formulas into integer fields by floor or by rounding half to
 * even, saturating at the field's limits instead of wrapping.
 */
#include "core/numeric.h"

#include <cmath>
#include <limits>

namespace pg {
namespace {

template <typename Field>
Field ClampDouble(double x) {
  // NaN fails every comparison, so it would slip past both bound tests below; it is taken as 0
  // first.
  if (std::isnan(x)) return 0;
  // The int16 and int32 limits are exact as doubles, and infinities land on these bounds too.
  if (x <= static_cast<double>(std::numeric_limits<Field>::min())) {
    return std::numeric_limits<Field>::min();
  }
  if (x >= static_cast<double>(std::numeric_limits<Field>::max())) {
    return std::numeric_limits<Field>::max();
  }
  return static_cast<Field>(x);
}

double RoundHalfEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  // A fraction of exactly 0.5 goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5
  // the floor is -3, whose fmod is -1, so it gives -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
}

}  // namespace

std::int64_t Int(double x) {
  const double floor = std::floor(x);
  if (std::isnan(floor)) return 0;
  // These limits sit just inside int64's ±9.22e18, so the cast below stays in range; infinities
  // saturate here.
  if (floor <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  if (floor >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(floor);
}

std::int16_t RoundEven(double x) {
  return ClampDouble<std::int16_t>(RoundHalfEven(x));
}
std::int32_t RoundEven32(double x) {
  return ClampDouble<std::int32_t>(RoundHalfEven(x));
}

std::int16_t Clamp16(std::int64_t value) {
  if (value < std::numeric_limits<std::int16_t>::min())
    return std::numeric_limits<std::int16_t>::min();
  if (value > std::numeric_limits<std::int16_t>::max())
    return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(value);
}

std::int32_t Clamp32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

}  // namespace pg
