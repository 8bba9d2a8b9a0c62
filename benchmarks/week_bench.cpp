// One press of "次週に進む" for a full stable of twelve with a horse in each of the week's
// three races, on the virtual clock (the pauses cost no time; the saves and reloads do).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace {

pg::GameState FullStable() {
  pg::GameState state;
  state.Farm.Year = 3;
  state.Farm.Week = 30;
  state.HorseCount = pg::kMaxHorses;
  for (std::int16_t row = 1; row <= pg::kMaxHorses; ++row) {
    pg::HorseRecord& horse = state.Horses[row];
    horse.Id = row;
    horse.Name = "ベンチホース" + std::to_string(row);
    horse.State = pg::state::kRacehorse;
    horse.Age = 3;
    horse.SP = horse.ST = static_cast<std::int16_t>(400 + 20 * row);
    horse.SPGrowth = horse.STGrowth = 8;
    horse.GrowthLeft = 4;
    horse.Decline = 2;
    horse.Results[1] = 2;
    horse.Style = static_cast<std::int16_t>(row % 5);
    horse.Command = row <= pg::kRaceSlots ? row : static_cast<std::int16_t>(4 + row % 6);
  }
  return state;
}

void BM_WeekWithThreeRaces(benchmark::State& bench) {
  pg::testing::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Save");
  pg::ScriptedPlatform scripted({pg::testing::BundledDataDir(), dir.path() / "Save"}, 11);
  pg::Session session(scripted.platform());
  const pg::GameState start = FullStable();
  for (auto _ : bench) {
    bench.PauseTiming();
    session.game.state = start;
    session.game.state.WeekAdvanced = true;
    session.main.view.commandIndex = start.Horses[start.Farm.NowHorse].Command;
    pg::SaveGame(session.game);
    scripted.dialogs.transcript.clear();
    bench.ResumeTiming();
    session.main.Nextweek();
  }
}
BENCHMARK(BM_WeekWithThreeRaces)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
