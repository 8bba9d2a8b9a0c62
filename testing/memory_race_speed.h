#pragma once
// A race-speed preference kept in memory, for tests: it starts with what a configuration file
// would hold and records every choice stored.

#include <optional>
#include <vector>

#include "race/race_speed.h"

namespace pg::testing {

class MemoryRaceSpeed : public RaceSpeedSetting {
 public:
  explicit MemoryRaceSpeed(std::optional<RaceSpeed> kept = std::nullopt) : kept_(kept) {}

  std::optional<RaceSpeed> Load() override { return kept_; }
  void Store(RaceSpeed speed) override {
    kept_ = speed;
    stored.push_back(speed);
  }

  std::vector<RaceSpeed> stored;

 private:
  std::optional<RaceSpeed> kept_;
};

}  // namespace pg::testing
