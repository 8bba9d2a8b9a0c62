/*
 * Converts a RaceSpeed to and from the configuration's text and the digit keys; only 1, 2 and 4
 * name a speed, and everything else yields nothing.
 */
#include "race/race_speed.h"

namespace pg {

// The text is the factor itself, so RaceSpeedFromText reads it back as the same speed.
std::string RaceSpeedText(RaceSpeed speed) {
  return std::to_string(Factor(speed));
}

std::optional<RaceSpeed> RaceSpeedFromText(std::string_view text) {
  if (text == "1") return RaceSpeed::Normal;
  if (text == "2") return RaceSpeed::Double;
  if (text == "4") return RaceSpeed::Quadruple;
  return std::nullopt;
}

std::optional<RaceSpeed> RaceSpeedFromDigit(int digit) {
  switch (digit) {
    case 1:
      return RaceSpeed::Normal;
    case 2:
      return RaceSpeed::Double;
    case 4:
      return RaceSpeed::Quadruple;
    default:
      return std::nullopt;
  }
}

}  // namespace pg
