// One whole 4000 m race from the set-up (rival file, bonus, adjustments, gate draw) to the
// last runner placed and the result worked out, on the virtual clock with nothing drawn.

#include <benchmark/benchmark.h>

#include "platform/scripted_platform.h"
#include "race/race_result.h"
#include "race/runner_rows.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace {

void BM_Race4000m(benchmark::State& bench) {
  pg::testing::TempDir save;
  pg::ScriptedPlatform platform({pg::testing::BundledDataDir(), save.path()}, 7);
  pg::Session session(platform.platform());
  pg::GameState& state = session.game.state;
  state.Farm.Year = 3;
  state.Program[1].fill({"ベンチ記念", 40, 1, 1, 1, 9});
  pg::HorseRecord horse;
  horse.Name = "ベンチホース";
  horse.SP = 800;
  horse.ST = 850;
  horse.Age = 4;
  horse.Results[1] = 4;
  horse.Guts = 2;
  horse.Style = 3;
  horse.Temper = 2;
  const pg::RunnerRecord player = pg::PlayerRunner(horse);

  for (auto _ : bench) {
    state.Runners[1] = player;
    session.race.SetUpRace(1);
    session.race.RunRace();
    const pg::RaceState& race = session.race.State();
    int place = 1;
    while (race.Placing[place] != race.Tracked) ++place;
    benchmark::DoNotOptimize(pg::OutcomeFor(place, 1, 1, 0, state.Farm.G1Flags));
  }
}
BENCHMARK(BM_Race4000m)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
