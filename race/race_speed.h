#pragma once
// How fast the player watches a race, and where that choice is kept between runs. The speed
// only shortens the race's pauses; what happens in the race never depends on it.

#include <optional>
#include <string>
#include <string_view>

namespace pg {

// The factor by which every pause of a race is divided.
enum class RaceSpeed : int { Normal = 1, Double = 2, Quadruple = 4 };

inline int Factor(RaceSpeed speed) {
  return static_cast<int>(speed);
}

// "1", "2" or "4", as kept in the player's configuration.
std::string RaceSpeedText(RaceSpeed speed);
// The speed a stored text names; anything else (a missing, damaged or foreign value) is none.
std::optional<RaceSpeed> RaceSpeedFromText(std::string_view text);
// The speed chosen by a digit key: 1, 2 or 4.
std::optional<RaceSpeed> RaceSpeedFromDigit(int digit);

// The player's preference, kept outside the saved game. A store that cannot be read yields
// nothing, and the race is then watched at the normal speed.
class RaceSpeedSetting {
 public:
  virtual ~RaceSpeedSetting() = default;
  virtual std::optional<RaceSpeed> Load() = 0;
  virtual void Store(RaceSpeed speed) = 0;
};

}  // namespace pg
