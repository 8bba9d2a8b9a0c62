#pragma once
// A game on the scripted platform whose random draws are given by the test.

#include <deque>

#include "core/game.h"
#include "platform/scripted_platform.h"
#include "testing/temp_dir.h"

namespace pg::testing {

// Hands out the queued values in order, then `fallback`; counts what was drawn.
class QueuedRandom : public RandomInterface {
 public:
  float RandomUnit() override {
    ++draws;
    if (values.empty()) return fallback;
    const float value = values.front();
    values.pop_front();
    return value;
  }
  void Reseed() override {}

  std::deque<float> values;
  float fallback = 0.0f;
  int draws = 0;
};

struct CycleFixture {
  CycleFixture()
      : scripted({dir.path() / "Data", dir.path() / "Save"}),
        platform{random,         scripted.clock,    scripted.dialogs,         scripted.windows,
                 scripted.files, scripted.lifetime, scripted.platform().paths},
        game{platform, {}, {}} {}

  // A two-year-old racehorse in good order, mid-growth, in row `row` of the stable.
  HorseRecord& AddRacehorse(std::int16_t row) {
    HorseRecord& horse = game.state.Horses[row];
    horse = HorseRecord{};
    horse.Id = row;
    horse.Name = "テストホース";
    horse.State = state::kRacehorse;
    horse.Age = 2;
    horse.SP = 300;
    horse.ST = 300;
    horse.SPGrowth = 10;
    horse.STGrowth = 10;
    horse.GrowthLeft = 4;
    horse.Decline = 3;
    if (game.state.HorseCount < row) game.state.HorseCount = row;
    return horse;
  }

  const std::vector<std::string>& Messages() const { return scripted.dialogs.transcript; }

  TempDir dir;
  ScriptedPlatform scripted;
  QueuedRandom random;
  Platform platform;
  Game game;
};

}  // namespace pg::testing
