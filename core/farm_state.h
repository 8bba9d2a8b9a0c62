#pragma once
// The farm-level record of Save/Farm.txt, in its field order.

#include <array>
#include <cstdint>

namespace pg {

// All 23 G1 races won.
inline constexpr std::int32_t kAllG1Flags = 8388607;

struct FarmState {
  std::int16_t NextId = 0;
  std::int16_t Year = 1;
  std::int16_t Week = 0;
  std::int32_t Money = 10000;
  std::int16_t LoanYear = 0;
  std::int16_t NowHorse = 1;
  std::int32_t TotalPrize = 0;
  std::int16_t TotalRaces = 0;
  std::array<std::int16_t, 4> FarmResults{};  // G1 wins, wins, seconds, thirds
  std::int32_t G1Flags = 0;
  std::int16_t Stage = 1;

  bool operator==(const FarmState&) const = default;
};

}  // namespace pg
