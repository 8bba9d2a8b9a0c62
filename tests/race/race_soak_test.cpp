// Thousands of seeded races over every distance, class and difficulty level: every race ends
// and every runner is placed exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/scripted_platform.h"
#include "race/runner_rows.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// Thrown from the clock's event hook when a race overruns its time limit, so a race that never
// ends aborts its run and ASSERT_NO_THROW reports that race's number.
struct RaceEndless {};

TEST(RaceSoak, EveryRaceEndsWithEveryRunnerPlacedOnce) {
  testing::TempDir save;
  ScriptedPlatform platform(GamePaths{testing::BundledDataDir(), save.path()}, 2024);
  Session session(platform.platform());
  GameState& state = session.game.state;
  RaceForm& form = session.race;
  SeededRandom pick(99);
  // Scales pick's unit draw by n and truncates toward zero: a draw of 0.42 with n = 12 gives 5.
  auto below = [&pick](int n) { return static_cast<int>(pick.RandomUnit() * n); };

  // A race must end within six hours of virtual time (the slowest runner there is covers
  // 4000 m in under two hours of steps, and the fast-forward takes none).
  std::uint32_t raceStart = 0;
  // The hook runs on every event round of the race; raceStart is set just before each race, so the
  // limit applies to that race alone.
  platform.clock.onEvents = [&] {
    if (platform.clock.NowMs() - raceStart > 6u * 3600u * 1000u) throw RaceEndless{};
  };

  constexpr std::array<std::int16_t, 8> kStages = {1, 1, 2, 3, 10, 100, 2000, 32767};
  constexpr std::array<std::int16_t, 11> kRivalSets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int n = 0; n < 10000; ++n) {
    // Cycles 10..40 over 31 races: race 0 runs 1000 m and race 30 runs 4000 m.
    const std::int16_t distance = static_cast<std::int16_t>(n % 31 + 10);  // 1000..4000 m
    // Races 9, 19, 29 and so on are exhibitions; all the others are raising races.
    const bool exhibition = n % 10 == 9;
    state.Mode = exhibition ? GameMode::Exhibition : GameMode::Raising;
    state.Distance = distance;
    // The stage list runs from the lowest value, given twice, to the int16 maximum, so extreme
    // stages are raced as often as ordinary ones.
    state.Farm.Stage = kStages[n % kStages.size()];
    state.Farm.Year = static_cast<std::int16_t>(1 + below(12));
    const std::int16_t slot = static_cast<std::int16_t>(1 + below(3));
    // The distance, stage and rival-set cycles have lengths 31, 8 and 11, so across the runs each
    // distance meets many different stage and rival-set pairings.
    state.Program[slot].fill({"ソークテスト", distance, static_cast<std::int16_t>(below(6)), 1, 1,
                              kRivalSets[n % kRivalSets.size()]});

    HorseRecord horse;
    horse.SP = static_cast<std::int16_t>(below(1500));
    horse.ST = static_cast<std::int16_t>(below(1500));
    horse.Results[1] = static_cast<std::int16_t>(below(15));
    // Weight ranges from -20 to 39, so it is negative in about a third of the races.
    horse.Weight = static_cast<std::int16_t>(below(60) - 20);
    horse.Age = static_cast<std::int16_t>(2 + below(6));
    horse.Temper = static_cast<std::int16_t>(below(5));
    horse.Guts = static_cast<std::int16_t>(below(5));
    horse.Style = static_cast<std::int16_t>(below(5));
    if (exhibition) {
      // In an exhibition every row holds the same drawn horse; in a raising race only row 1, the
      // player's runner, is replaced.
      for (int row = 1; row <= kRunners; ++row) FillStoredRunner(state.Runners[row], horse);
    } else {
      state.Runners[1] = PlayerRunner(horse);
    }

    // Set before SetUpRace, so any event rounds during set-up already count toward the limit.
    raceStart = platform.clock.NowMs();
    form.SetUpRace(slot);
    ASSERT_NO_THROW(form.RunRace()) << "race " << n << " did not end";

    const RaceState& race = form.State();
    ASSERT_EQ(race.Finished, kRunners) << "race " << n;
    std::array<std::int16_t, kRunners> placed{};
    // Placing is read from index 1 on, skipping element 0; the sorted copy equals 1..8 only if
    // each runner appears exactly once.
    std::copy(race.Placing.begin() + 1, race.Placing.end(), placed.begin());
    std::sort(placed.begin(), placed.end());
    ASSERT_EQ(placed, (std::array<std::int16_t, kRunners>{1, 2, 3, 4, 5, 6, 7, 8}))
        << "race " << n << ": a runner placed twice or not at all";
  }
}

}  // namespace
}  // namespace pg
