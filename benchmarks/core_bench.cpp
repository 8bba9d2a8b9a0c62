// The saved game and the calendar, as the stable window reloads them at every activation.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game.h"
#include "core/race_calendar.h"
#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// Builds a full racehorse record. Name and Sex alternate with i's parity, and Id and Genes are
// offset by i so that no two records are equal.
HorseRecord Horse(int i) {
  HorseRecord h;
  h.Id = static_cast<std::int16_t>(i);
  h.Name = i % 2 ? "サクラバクシン" : "ﾊﾟﾄﾞｯｸｸﾞﾛｰﾘｰ";
  // Comma operators chain the field assignments within one statement.
  h.SP = 812, h.ST = 655, h.Temper = 2, h.Guts = 3, h.Style = 1, h.Weight = -2, h.Sex = i % 2;
  h.Age = 3, h.Races = 14, h.Results = {2, 5, 3, 1}, h.Prize = 123456, h.Health = 3;
  h.Fatigue = 40, h.Decline = 1, h.SPGrowth = 9, h.STGrowth = 8, h.Generation = 2;
  h.GrowthLeft = 3, h.Genes = {98304 + i, 65536 + i}, h.State = state::kRacehorse;
  return h;
}

// Members are built first, in order: the temp dir, then the platform rooted in its Data and Save
// folders, then the game. The constructor then makes those folders, saves a full stable and writes
// a calendar.
struct Fixture {
  Fixture() {
    std::filesystem::create_directories(dir.path() / "Save");
    std::filesystem::create_directories(dir.path() / "Data");
    // Fills slots 1 to kMaxHorses, leaving slot 0 default.
    for (int i = 1; i <= kMaxHorses; ++i) game.state.Horses[i] = Horse(i);
    game.state.HorseCount = kMaxHorses;
    // Saved once here, so the load benchmarks read an existing full save.
    SaveGame(game);
    RaceCalendar calendar{};
    for (int slot = 1; slot <= kRaceSlots; ++slot) {
      for (int week = 0; week < kWeeksPerYear; ++week) {
        calendar[slot][week] = {"東京優駿（日本ダービー）", 24, 1, 1, 3, 3};
      }
    }
    // The calendar is encoded and stored at ProgramPath, where LoadProgram reads it from.
    game.platform.files.ReplaceAll(game.ProgramPath(),
                                   ProgramFileBytes(calendar, game.ProgramPath().string()));
  }
  testing::TempDir dir;
  ScriptedPlatform scripted{{dir.path() / "Data", dir.path() / "Save"}};
  Game game{scripted.platform(), {}, {}};
};

void BM_SaveFullStable(benchmark::State& state) {
  Fixture f;
  // Each iteration rewrites the whole save, with the same data every time.
  for (auto _ : state) SaveGame(f.game);
}

void BM_LoadFullStable(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // Loads player data before horse data, in the same order as the stable window.
    LoadPlayerData(f.game);
    LoadHorseData(f.game);
    benchmark::DoNotOptimize(f.game.state.HorseCount);
  }
}

void BM_LoadCalendar(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    LoadProgram(f.game);
    // Reading one loaded field keeps the load from being optimised away.
    benchmark::DoNotOptimize(f.game.state.Program[3][47].Distance);
  }
}

// Five repetitions, with only mean, median and deviation reported.
BENCHMARK(BM_SaveFullStable)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadFullStable)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadCalendar)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace pg

BENCHMARK_MAIN();
